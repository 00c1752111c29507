// Pens, lines and rectangle outlines, checked pixel by pixel.

#include "tests/platform/gdiplus/Support.h"

namespace gdiplus {
namespace {

using test::kMarker;
using test::Pixel;
using test::Region;

constexpr ARGB kBlack = 0xFF000000;

class PenTest : public test::GdiplusTest {
 protected:
  void SetUp() override {
    GdiplusTest::SetUp();
    bitmap_ = test::NewBitmap(16, 20, &graphics_);
  }
  void TearDown() override {
    GdipDeleteGraphics(graphics_);
    GdipDisposeImage(bitmap_);
    GdiplusTest::TearDown();
  }
  GpPen* Pen(ARGB color, REAL width, GpUnit unit = UnitWorld) {
    GpPen* pen = nullptr;
    EXPECT_EQ(GdipCreatePen1(color, width, unit, &pen), Ok);
    return pen;
  }
  // Every pixel is `color` inside `covered`, `color` or transparent inside `end` (the pixels at a
  // line's end point, which GDI+ documents no rule for), and fully transparent elsewhere.
  void ExpectLine(const Region& covered, const Region& end, ARGB color) {
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 16; ++x) {
        const ARGB seen = Pixel(bitmap_, x, y);
        if (covered.contains(x, y)) {
          EXPECT_EQ(seen, color) << "at " << x << "," << y;
        } else if (end.contains(x, y)) {
          EXPECT_TRUE(seen == color || seen == 0) << "at " << x << "," << y;
        } else {
          EXPECT_EQ(seen, 0u) << "at " << x << "," << y;
        }
      }
    }
  }
  // Every pixel is `color` inside `covered` and fully transparent outside.
  void ExpectExactly(const Region& covered, ARGB color) {
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 16; ++x) {
        ARGB expected = covered.contains(x, y) ? color : 0;
        EXPECT_EQ(Pixel(bitmap_, x, y), expected) << "at " << x << "," << y;
      }
    }
  }
  GpBitmap* bitmap_{nullptr};
  GpGraphics* graphics_{nullptr};
};

// Pixel centres lie on integer coordinates, as with GDI+'s default pixel offset: a 1-pixel line
// at x = 5 covers column 5 alone, rows 4 to 15 at least from y = 4 to y = 16: the caret line the
// kit draws, 12 pixels long (and the row of its end point, as GDI+ may draw it).
TEST_F(PenTest, VerticalOnePixelLineCoversOneColumn) {
  GpPen* pen = Pen(kBlack, 1.0f);
  ASSERT_EQ(GdipDrawLine(graphics_, pen, 5, 4, 5, 16), Ok);
  ExpectLine(Region(5, 4, 1, 12), Region(5, 16, 1, 1), kBlack);
  GdipDeletePen(pen);
}

TEST_F(PenTest, HorizontalAndThickLines) {
  GpPen* thin = Pen(0xFF00FF00, 1.0f, UnitPixel);
  ASSERT_EQ(GdipDrawLine(graphics_, thin, 2, 3, 9, 3), Ok);
  ExpectLine(Region(2, 3, 7, 1), Region(9, 3, 1, 1), 0xFF00FF00);
  GdipGraphicsClear(graphics_, 0);
  GpPen* thick = Pen(0xFF00FF00, 3.0f);
  ASSERT_EQ(GdipDrawLine(graphics_, thick, 5, 2, 5, 10), Ok);
  // One column each side of x = 5.
  ExpectLine(Region(4, 2, 3, 8), Region(4, 10, 3, 1), 0xFF00FF00);
  GdipDeletePen(thin);
  GdipDeletePen(thick);
}

// The stand-in's own rule at a line's end (GDI+ documents none): flat ends stop before the end
// point, so a line from y = 4 to y = 16 covers rows 4 to 15 exactly.
TEST_F(PenTest, FlatEndsStopBeforeTheEndPoint) {
  GpPen* pen = Pen(kBlack, 1.0f);
  ASSERT_EQ(GdipDrawLine(graphics_, pen, 5, 4, 5, 16), Ok);
  ExpectExactly(Region(5, 4, 1, 12), kBlack);
  GdipGraphicsClear(graphics_, 0);
  GpPen* hair = Pen(kBlack, 0.0f);
  ASSERT_EQ(GdipDrawLine(graphics_, hair, 3, 1, 3, 5), Ok);
  ExpectExactly(Region(3, 1, 1, 4), kBlack);
  GdipDeletePen(hair);
  GdipDeletePen(pen);
}

// A pen thinner than a pixel still draws one pixel wide; a zero-length line draws nothing.
TEST_F(PenTest, HairlinesAndEmptyLines) {
  GpPen* hair = Pen(kBlack, 0.0f);
  ASSERT_EQ(GdipDrawLine(graphics_, hair, 3, 1, 3, 5), Ok);
  ExpectLine(Region(3, 1, 1, 4), Region(3, 5, 1, 1), kBlack);
  GdipGraphicsClear(graphics_, 0);
  ASSERT_EQ(GdipDrawLine(graphics_, hair, 3, 3, 3, 3), Ok);
  ExpectExactly(Region(), kBlack);
  GdipDeletePen(hair);
}

// The outline is centred on the edges, so it covers width + 1 columns and height + 1 rows.
TEST_F(PenTest, RectangleOutline) {
  GpPen* pen = Pen(0xFFFF0000, 1.0f);
  ASSERT_EQ(GdipDrawRectangle(graphics_, pen, 2, 3, 6, 4), Ok);
  Region outline = Region(2, 3, 7, 5) - Region(3, 4, 5, 3);
  ExpectExactly(outline, 0xFFFF0000);
  GdipDeletePen(pen);
}

TEST_F(PenTest, HalfTransparentPenIsBlended) {
  GpPen* pen = Pen(0x80000000, 1.0f);
  ASSERT_EQ(GdipDrawLine(graphics_, pen, 1, 1, 1, 2), Ok);
  EXPECT_EQ(Pixel(bitmap_, 1, 1) >> 24, 0x80u);
  GdipDeletePen(pen);
}

TEST_F(PenTest, CreateRefusesNullOut) {
  EXPECT_EQ(GdipCreatePen1(kBlack, 1, UnitWorld, nullptr), InvalidParameter);
  for (GpUnit unit : {UnitWorld, UnitPixel}) {
    GpPen* pen = nullptr;
    EXPECT_EQ(GdipCreatePen1(kBlack, 1, unit, &pen), Ok) << unit;
    EXPECT_EQ(GdipDeletePen(pen), Ok);
  }
}

// The stand-in's own answers for the units: every real unit makes a pen, the display unit and
// non-units are refused, the out-argument left alone (GDI+ documents no unit rule for pens).
TEST_F(PenTest, CreateRefusesUnitsWithoutSize) {
  for (int unit : {int(UnitDisplay), 7, -1}) {
    GpPen* pen = reinterpret_cast<GpPen*>(kMarker);
    EXPECT_EQ(GdipCreatePen1(kBlack, 1, GpUnit(unit), &pen), InvalidParameter) << unit;
    EXPECT_EQ(pen, reinterpret_cast<GpPen*>(kMarker));
  }
  for (GpUnit unit : {UnitWorld, UnitPixel, UnitPoint, UnitInch, UnitDocument, UnitMillimeter}) {
    GpPen* pen = nullptr;
    EXPECT_EQ(GdipCreatePen1(kBlack, 1, unit, &pen), Ok) << unit;
    EXPECT_EQ(GdipDeletePen(pen), Ok);
  }
}

TEST_F(PenTest, BadHandles) {
  GpPen* pen = Pen(kBlack, 1.0f);
  EXPECT_EQ(GdipDeletePen(nullptr), InvalidParameter);
  EXPECT_EQ(GdipDrawLine(graphics_, nullptr, 0, 0, 5, 5), InvalidParameter);
  EXPECT_EQ(GdipDrawLine(nullptr, pen, 0, 0, 5, 5), InvalidParameter);
  EXPECT_EQ(GdipDrawRectangle(nullptr, pen, 0, 0, 5, 5), InvalidParameter);
  ExpectExactly(Region(), kBlack);
  GdipDeletePen(pen);
}

// The stand-in's own answers for a deleted pen and an object of another kind: InvalidParameter
// (GDI+ leaves them undefined; Wine 8 takes them or crashes).
TEST_F(PenTest, DeletedAndOtherObjectsAreNoPens) {
  GpPen* gone = Pen(kBlack, 1.0f);
  ASSERT_EQ(GdipDeletePen(gone), Ok);
  EXPECT_EQ(GdipDeletePen(gone), InvalidParameter);
  EXPECT_EQ(GdipDrawLine(graphics_, gone, 0, 0, 5, 5), InvalidParameter);
  EXPECT_EQ(GdipDrawRectangle(graphics_, gone, 0, 0, 5, 5), InvalidParameter);
  EXPECT_EQ(GdipDeletePen(reinterpret_cast<GpPen*>(graphics_)), InvalidParameter);
  ExpectExactly(Region(), kBlack);
}

}  // namespace
}  // namespace gdiplus
