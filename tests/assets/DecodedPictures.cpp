// The assets as the tool shows them, decoded by Qt's image readers: splash frames of translucent
// smoke on a transparent background, each different from the one before, the opaque silver
// picture, and the program icon on transparency. (Their files' bytes are checked in
// SplashFrames.cpp, SilverPicture.cpp and ProgramIcon.cpp.)
#include <QImage>

#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "tests/assets/SplashFrameTest.h"

namespace {

constexpr int kFrameWidth = 495;
constexpr int kFrameHeight = 331;
constexpr int kSilverWidth = 108;
constexpr int kSilverHeight = 76;

QImage DecodeFrame(int n) {
  bytes::ByteBlockView view = assets::SplashFrame(n);
  QImage image;
  image.loadFromData(view.data(), int(view.size()), "PNG");
  return image;
}

TEST(SplashFrames, NeighboursDifferInPicture) {
  QImage previous = DecodeFrame(1);
  for (int n = 2; n <= assets::SplashFrameCount(); ++n) {
    QImage current = DecodeFrame(n);
    ASSERT_FALSE(current.isNull()) << n;
    EXPECT_NE(current, previous) << "frames " << n - 1 << " and " << n;
    previous = current;
  }
}

using assets_test::SplashFrame;

TEST_P(SplashFrame, DecodesToTranslucentSmokeOnATransparentBackground) {
  QImage image = DecodeFrame(GetParam());
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), kFrameWidth);
  EXPECT_EQ(image.height(), kFrameHeight);
  ASSERT_TRUE(image.hasAlphaChannel());
  image = image.convertToFormat(QImage::Format_ARGB32);

  const QPoint corners[] = {
      {0, 0}, {kFrameWidth - 1, 0}, {0, kFrameHeight - 1}, {kFrameWidth - 1, kFrameHeight - 1}};
  for (QPoint corner : corners) {
    EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
  }
  int transparent = 0, translucent = 0, opaque = 0;
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      int alpha = qAlpha(image.pixel(x, y));
      if (alpha == 0) {
        ++transparent;
      } else if (alpha == 255) {
        ++opaque;
      } else {
        ++translucent;
      }
    }
  }
  const int pixels = kFrameWidth * kFrameHeight;
  // The desktop shows through: much of the frame is clear, and the smoke is see-through.
  EXPECT_GT(transparent, pixels / 5);
  EXPECT_GT(translucent, pixels / 20);
  EXPECT_GT(translucent, opaque);
}

TEST(SilverPicture, DecodesAsAnOpaqueSilverBitmap) {
  bytes::ByteBlockView view = assets::SilverPicture();
  QImage image;
  ASSERT_TRUE(image.loadFromData(view.data(), int(view.size()), "BMP"));
  EXPECT_EQ(image.width(), kSilverWidth);
  EXPECT_EQ(image.height(), kSilverHeight);
  EXPECT_FALSE(image.hasAlphaChannel());
  for (int y = 0; y < kSilverHeight; ++y) {
    for (int x = 0; x < kSilverWidth; ++x) {
      ASSERT_EQ(image.pixel(x, y), qRgb(192, 192, 192)) << x << "," << y;
    }
  }
}

TEST(ProgramIcon, DecodesToASquarePictureOnTransparency) {
  bytes::ByteBlockView view = assets::ProgramIcon();
  QImage icon;
  ASSERT_TRUE(icon.loadFromData(view.data(), int(view.size()), "PNG"));
  EXPECT_EQ(icon.width(), icon.height());
  EXPECT_GE(icon.width(), 32);
  ASSERT_TRUE(icon.hasAlphaChannel());
  int last = icon.width() - 1;
  for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
    EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
  }
  // The drop in the middle of its lower half is opaque.
  EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() * 3 / 4)), 255);
}

}  // namespace
