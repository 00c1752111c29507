// The load measures over glibc: the monotonic clock and malloc's own count of the bytes in use.
#include "tests/platform/runtime/LoadMeasure.h"

#include <malloc.h>
#include <time.h>

namespace runtime::test {

double NowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace runtime::test
