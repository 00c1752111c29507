#pragma once
// What every GDI+ test shares, on GDI+ alone (no Qt, so these build for Windows too): a running
// GDI+ per test, the out-parameter marker, bitmaps of their own memory and their pixels. A call
// that fails here is a test failure.

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/gdiplus/Gdiplus.h"

namespace gdiplus::test {

inline constexpr std::uint32_t kMarker = 0xdeadbeef;

// GDI+ is started before each test and shut down after it, so every test begins with an empty
// object table.
class GdiplusTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ULONG_PTR token_{0};
};

// A bitmap of its own memory, fully transparent, with a graphics on it.
GpBitmap* NewBitmap(int width, int height, GpGraphics** graphics);
ARGB Pixel(GpBitmap* bitmap, int x, int y);

}  // namespace gdiplus::test
