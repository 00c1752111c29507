// What every GDI+ test shares, on GDI+ alone.

#include "tests/platform/gdiplus/GdiplusTest.h"

namespace gdiplus::test {

void GdiplusTest::SetUp() {
  const GdiplusStartupInput input;
  // GdiplusStartup fills token_, which TearDown hands to GdiplusShutdown; a failed start ends the
  // test here.
  ASSERT_EQ(GdiplusStartup(&token_, &input, nullptr), Ok);
}

void GdiplusTest::TearDown() {
  GdiplusShutdown(token_);
}

GpBitmap* NewBitmap(int width, int height, GpGraphics** graphics) {
  GpBitmap* bitmap = nullptr;
  EXPECT_EQ(GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap),
            Ok);
  // A null `graphics` gives just the bitmap, with no graphics made.
  if (graphics != nullptr) {
    EXPECT_EQ(GdipGetImageGraphicsContext(bitmap, graphics), Ok);
  }
  return bitmap;
}

ARGB Pixel(GpBitmap* bitmap, int x, int y) {
  // If the read fails, kMarker is returned as the colour.
  ARGB color = kMarker;
  EXPECT_EQ(GdipBitmapGetPixel(bitmap, x, y, &color), Ok) << "at " << x << "," << y;
  return color;
}

}  // namespace gdiplus::test
