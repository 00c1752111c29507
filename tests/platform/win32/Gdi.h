#pragma once
// Helpers of the GDI tests: DIB sections described the way the layered image host describes its
// bitmap, and the picture the layered-window tests present.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/win32/Gdi.h"

namespace win32test {

using namespace win32;

// A BI_RGB header; a positive height is bottom-up.
inline BITMAPINFO DibInfo(int width, int height, int bitCount = 32) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = WORD(bitCount);
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = DWORD(std::int64_t(width) * std::abs(height) * bitCount / 8);
  return info;
}

inline BLENDFUNCTION Blend(BYTE constant = 255) {
  return BLENDFUNCTION{AC_SRC_OVER, 0, constant, AC_SRC_ALPHA};
}

// The premultiplied pixel (x, y) of the layered-window tests' picture, top-down, as B, G, R, A
// bytes.
inline std::array<std::uint8_t, 4> Expected(int x, int y) {
  const std::uint8_t a = std::uint8_t(60 + 40 * y);
  return {std::uint8_t(10 * x), std::uint8_t(20 + 10 * y), std::uint8_t(std::min<int>(a, 50)), a};
}

// A memory DC holding a width x height 32-bit DIB that carries the test picture; positive
// heights store it bottom-up.
struct Source {
  HDC dc{nullptr};
  HBITMAP dib{nullptr};
  HGDIOBJ old{nullptr};
  Source(int width, int height, bool bottomUp = true) {
    dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = DibInfo(width, bottomUp ? height : -height);
    void* bits = nullptr;
    dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* bytes = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
      const int stored = bottomUp ? height - 1 - y : y;
      for (int x = 0; x < width; ++x) {
        const auto px = Expected(x, y);
        std::memcpy(bytes + stored * width * 4 + x * 4, px.data(), 4);
      }
    }
    old = SelectObject(dc, dib);
  }
  ~Source() {
    SelectObject(dc, old);
    DeleteObject(dib);
    DeleteDC(dc);
  }
};

}  // namespace win32test
