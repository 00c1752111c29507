// A layered picture on a desktop that composes no translucency: the shape cut from its visible
// pixels and the picture blended over what lay behind the window. Off X the desktop composes.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/internal/Backdrop.h"
#include "platform/win32/internal/Desktop.h"

namespace win32test {
namespace {

using win32::internal::BlendOver;
using win32::internal::DesktopComposites;
using win32::internal::GrabScreen;
using win32::internal::VisibleRegion;

// A premultiplied picture from rows of characters: '.' alpha 0, '+' alpha 1, 'o' alpha 128, '#'
// alpha 255 (colour channels at most the alpha).
QImage PictureOf(const std::vector<std::string>& rows) {
  QImage picture(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const char c = rows[std::size_t(y)][std::size_t(x)];
      const int a = c == '#' ? 255 : c == 'o' ? 128 : c == '+' ? 1 : 0;
      picture.setPixel(x, y, qRgba(a / 2, a, a / 3, a));
    }
  }
  return picture;
}

// The region painted into a mask: 1 inside, 0 outside.
std::vector<std::uint8_t> Raster(const QRegion& region, QSize size) {
  std::vector<std::uint8_t> mask(std::size_t(size.width() * size.height()), 0);
  for (const QRect& r : region) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (x >= 0 && y >= 0 && x < size.width() && y < size.height()) {
          mask[std::size_t(y * size.width() + x)] = 1;
        }
      }
    }
  }
  return mask;
}

void ExpectShapeIsVisiblePixels(const QImage& picture) {
  const QRegion region = VisibleRegion(picture);
  const std::vector<std::uint8_t> mask = Raster(region, picture.size());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const bool visible = qAlpha(picture.pixel(x, y)) != 0;
      ASSERT_EQ(mask[std::size_t(y * picture.width() + x)], visible ? 1 : 0) << x << ", " << y;
    }
  }
  // Nothing outside the picture.
  EXPECT_TRUE((region - QRegion(picture.rect())).isEmpty());
}

TEST(Win32Backdrop, TheShapeIsExactlyTheVisiblePixels) {
  const QImage picture = PictureOf({
      "..##o..",
      ".+####.",
      "#######",
      "o.#.#.+",
      ".......",
  });
  EXPECT_FALSE(VisibleRegion(picture).contains(QPoint(0, 0)));  // transparent corner
  EXPECT_FALSE(VisibleRegion(picture).contains(QPoint(6, 4)));
  EXPECT_TRUE(VisibleRegion(picture).contains(QPoint(2, 2)));  // opaque
  EXPECT_TRUE(VisibleRegion(picture).contains(QPoint(4, 0)));  // translucent
  EXPECT_TRUE(VisibleRegion(picture).contains(QPoint(1, 1)));  // alpha 1 still shows
  ExpectShapeIsVisiblePixels(picture);
}

TEST(Win32Backdrop, RowsWithTheSameRunsShareOneBand) {
  const QImage picture = PictureOf({
      "..........",
      ".##...ooo.",
      ".##...ooo.",
      ".##...ooo.",
      ".##....oo.",
      "..........",
  });
  const QRegion region = VisibleRegion(picture);
  ExpectShapeIsVisiblePixels(picture);
  const std::vector<QRect> rects(region.begin(), region.end());
  EXPECT_EQ(rects, (std::vector<QRect>{QRect(1, 1, 2, 3), QRect(6, 1, 3, 3), QRect(1, 4, 2, 1),
                                       QRect(7, 4, 2, 1)}));
}

TEST(Win32Backdrop, ALargerPictureOfScatteredRunsIsShapedPixelForPixel) {
  // Smoke-like: runs of every length, repeated rows and rows that differ by one pixel.
  QImage picture(211, 97, QImage::Format_ARGB32_Premultiplied);
  std::uint32_t seed = 12345;
  for (int y = 0; y < picture.height(); ++y) {
    if (y % 7 == 3) {  // a copy of the row above
      std::memcpy(picture.scanLine(y), picture.constScanLine(y - 1), std::size_t(211 * 4));
      continue;
    }
    for (int x = 0; x < picture.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int a = (seed >> 24) % 3 == 0 ? 0 : int(seed >> 24);
      picture.setPixel(x, y, qRgba(0, 0, 0, a));
    }
  }
  ExpectShapeIsVisiblePixels(picture);
}

TEST(Win32Backdrop, PicturesWithNothingVisibleGiveNoShape) {
  EXPECT_TRUE(VisibleRegion(QImage()).isEmpty());
  EXPECT_TRUE(VisibleRegion(PictureOf({"...", "..."})).isEmpty());
  // Another format is read by its alpha as well.
  QImage argb(2, 1, QImage::Format_ARGB32);
  argb.setPixel(0, 0, qRgba(255, 255, 255, 0));
  argb.setPixel(1, 0, qRgba(255, 255, 255, 9));
  EXPECT_EQ(VisibleRegion(argb), QRegion(1, 0, 1, 1));
}

TEST(Win32Backdrop, ThePictureIsBlendedOverTheBackdrop) {
  struct Case {
    const char* what;
    QRgb picture;  // premultiplied
    QRgb backdrop;
    QRgb expected;
  };
  const Case cases[] = {
      {"transparent shows the backdrop", qRgba(0, 0, 0, 0), qRgb(200, 100, 50), qRgb(200, 100, 50)},
      {"opaque hides it", qRgba(10, 20, 30, 255), qRgb(200, 100, 50), qRgb(10, 20, 30)},
      // colour + backdrop x (255 - 128) / 255
      {"translucent over a light square", qRgba(40, 20, 0, 128), qRgb(200, 100, 50),
       qRgb(140, 70, 25)},
      {"translucent over a dark square", qRgba(40, 20, 0, 128), qRgb(20, 60, 100),
       qRgb(50, 50, 50)},
      {"faint smoke", qRgba(3, 3, 5, 10), qRgb(100, 100, 100), qRgb(99, 99, 101)},
  };
  for (const Case& c : cases) {
    QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, c.picture);
    QImage backdrop(1, 1, QImage::Format_RGB32);
    backdrop.setPixel(0, 0, c.backdrop);
    const QImage blended = BlendOver(QSize(1, 1), picture, backdrop, QPoint(0, 0));
    const QRgb got = blended.pixel(0, 0);
    EXPECT_EQ(qAlpha(got), 255) << c.what;
    EXPECT_NEAR(qRed(got), qRed(c.expected), 1) << c.what;
    EXPECT_NEAR(qGreen(got), qGreen(c.expected), 1) << c.what;
    EXPECT_NEAR(qBlue(got), qBlue(c.expected), 1) << c.what;
  }
}

TEST(Win32Backdrop, TheBackdropKeepsItsPlaceAndTheRestIsBlack) {
  // A 3 x 2 window whose backdrop was grabbed one pixel further right; the picture covers only
  // its first column.
  QImage picture(1, 2, QImage::Format_ARGB32_Premultiplied);
  picture.fill(qRgba(0, 0, 0, 0));
  QImage backdrop(3, 2, QImage::Format_RGB32);
  for (int x = 0; x < 3; ++x) {
    backdrop.setPixel(x, 0, qRgb(10 * (x + 1), 0, 0));
    backdrop.setPixel(x, 1, qRgb(0, 10 * (x + 1), 0));
  }
  const QImage blended = BlendOver(QSize(3, 2), picture, backdrop, QPoint(1, 0));
  ASSERT_EQ(blended.size(), QSize(3, 2));
  EXPECT_EQ(blended.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(blended.pixel(1, 0), qRgb(10, 0, 0));
  EXPECT_EQ(blended.pixel(2, 1), qRgb(0, 20, 0));
  // Without a backdrop the picture lies on black.
  picture.setPixel(0, 0, qRgba(60, 0, 0, 128));
  EXPECT_EQ(BlendOver(QSize(3, 2), picture, QImage(), QPoint()).pixel(0, 0), qRgb(60, 0, 0));
}

TEST(Win32Backdrop, OffXTheDesktopComposesAndNothingIsGrabbed) {
  // The suite runs on Qt's offscreen platform, which composes translucent windows itself.
  EXPECT_TRUE(DesktopComposites());
  EXPECT_TRUE(GrabScreen(QRect(0, 0, 10, 10)).isNull());
}

}  // namespace
}  // namespace win32test
