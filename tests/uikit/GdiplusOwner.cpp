// The kit's owner of GDI+ objects: the brush and pen a drawing step makes paint with their colour
// and are deleted when their scope ends; replacing an owner's object deletes the old one, and an
// empty owner deletes nothing.
#include "uikit/GdiplusOwner.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/uikit/KitTestBasics.h"

namespace {

using namespace kit_test;

class GdiplusOwner : public ::testing::Test {
 protected:
  void SetUp() override { StartKit(); }
};

TEST_F(GdiplusOwner, BrushAndPenPaintTheirColourAndGoWithTheirScope) {
  gdiplus::GpBitmap* bitmap = nullptr;
  ASSERT_EQ(
      gdiplus::GdipCreateBitmapFromScan0(8, 8, 0, gdiplus::PixelFormat32bppARGB, nullptr, &bitmap),
      gdiplus::Ok);
  gdiplus::GpGraphics* graphics = nullptr;
  ASSERT_EQ(gdiplus::GdipGetImageGraphicsContext(bitmap, &graphics), gdiplus::Ok);
  gdiplus::GpBrush* brush = nullptr;
  gdiplus::GpPen* pen = nullptr;
  {
    const uikit::OwnedBrush ownedBrush = uikit::MakeSolidBrush(0xFF102030);
    const uikit::OwnedPen ownedPen = uikit::MakeThinPen(0xFF405060);
    brush = ownedBrush.get();
    pen = ownedPen.get();
    ASSERT_NE(brush, nullptr);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(gdiplus::GdipFillRectangle(graphics, brush, 0, 0, 4, 4), gdiplus::Ok);
    EXPECT_EQ(gdiplus::GdipDrawLine(graphics, pen, 6, 0, 6, 7), gdiplus::Ok);
  }
  gdiplus::ARGB pixel = 0;
  gdiplus::GdipBitmapGetPixel(bitmap, 1, 1, &pixel);
  EXPECT_EQ(pixel, 0xFF102030u);
  gdiplus::GdipBitmapGetPixel(bitmap, 6, 3, &pixel);
  EXPECT_EQ(pixel, 0xFF405060u);
  // Both are gone: GDI+ no longer knows them.
  EXPECT_EQ(gdiplus::GdipDeleteBrush(brush), gdiplus::InvalidParameter);
  EXPECT_EQ(gdiplus::GdipDeletePen(pen), gdiplus::InvalidParameter);
  gdiplus::GdipDeleteGraphics(graphics);
  gdiplus::GdipDisposeImage(bitmap);
}

TEST_F(GdiplusOwner, ReplacingDeletesTheOldObjectAndMovingKeepsIt) {
  uikit::OwnedBrush first = uikit::MakeSolidBrush(0xFF000000);
  gdiplus::GpBrush* old = first.get();
  ASSERT_NE(old, nullptr);
  first = uikit::MakeSolidBrush(0xFFFFFFFF);
  EXPECT_EQ(gdiplus::GdipDeleteBrush(old), gdiplus::InvalidParameter);

  gdiplus::GpBrush* kept = first.get();
  uikit::OwnedBrush second = std::move(first);
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(second.get(), kept);
  first.reset();  // empty: deletes nothing
  second.reset();
  EXPECT_EQ(gdiplus::GdipDeleteBrush(kept), gdiplus::InvalidParameter);
}

}  // namespace
