#pragma once
// How the weapon file's text splits into pieces (lines at CR LF, fields at a space), with
// double-byte characters passed over whole; used by the reader's stages in WeaponFile. No
// function fails; views point into the caller's text.

#include <cstddef>
#include <string_view>

namespace editor::pieces {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kFieldSeparator = " ";

constexpr bool IsLeadByte(unsigned char c) {
  return c >= 0x80;
}

// Calls onPiece for every piece of `text` that ends at `separator`, and for the rest after the
// last separator when it is not empty. A lead byte takes the byte after it along, so a separator
// byte in the second place of a double-byte character splits nothing. The separator is ASCII.
template <typename OnPiece>
void ForEachPiece(std::string_view text, std::string_view separator, OnPiece&& onPiece) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const auto first = static_cast<unsigned char>(separator.front());
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (IsLeadByte(c)) {
      i += 2;
    } else if (c == first && text.substr(i, separator.size()) == separator) {
      onPiece(text.substr(start, i - start));
      i += separator.size();
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) onPiece(text.substr(start));
}

}  // namespace editor::pieces
