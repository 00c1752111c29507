#pragma once
// UTF-16 text literals as the platform's WCHAR text on both systems (WCHAR is wchar_t on Windows
// and char16_t on Linux): u"Arial"_w is a const win32::WCHAR* to the literal's units, ending in a
// zero unit, alive as long as the program.

#include <cstddef>

#include "platform/win32/Types.h"

namespace wide_text {

template <std::size_t N>
struct Literal {
  win32::WCHAR units[N]{};
  consteval Literal(const char16_t (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) units[i] = static_cast<win32::WCHAR>(text[i]);
  }
};

template <Literal literal>
constexpr const win32::WCHAR* operator""_w() {
  return literal.units;
}

}  // namespace wide_text
