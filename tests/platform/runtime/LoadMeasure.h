#pragma once
// What the large list's load test measures, one implementation per system (LoadMeasure.cpp over
// glibc, windows/LoadMeasure.cpp over the system's heaps): a steady clock and the bytes the
// program's heap holds now. Neither can fail.

#include <cstddef>

namespace runtime::test {

// Milliseconds since some fixed moment, from a clock that never goes back.
double NowMilliseconds();
// The bytes of every block the program's heap has handed out and not taken back.
std::size_t HeapInUse();

}  // namespace runtime::test
