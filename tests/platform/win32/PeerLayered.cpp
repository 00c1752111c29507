// The peer of a layered window (the stand-in's alone; on Windows the system composes it): a
// translucent widget that paints exactly the last picture handed to UpdateLayeredWindow, and the
// picture it holds before any, after a refused update and after the style is gone.
#include <QImage>
#include <QWidget>
#include <array>

#include "platform/win32/internal/Peer.h"
#include "tests/platform/win32/Gdi.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32PeerLayered = Win32Test;

// Reads the four bytes of pixel (x, y) in memory order. For Format_ARGB32_Premultiplied on a
// little-endian machine that order is blue, green, red, alpha, so index 3 is alpha. x and y must
// lie inside the image, since the scan line is indexed directly.
std::array<std::uint8_t, 4> PixelOf(const QImage& image, int x, int y) {
  const std::uint8_t* p = image.constScanLine(y) + 4 * x;
  return {p[0], p[1], p[2], p[3]};
}

TEST_F(Win32PeerLayered, NothingIsPresentedBeforeTheFirstUpdateOrByARefusedOne) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 50, 60, 4, 3);
  SetWindowLongPtrA(w, GWL_EXSTYLE, LONG_PTR(WS_EX_LAYERED));
  EXPECT_EQ(internal::PresentedPicture(w), nullptr);
  Source source(4, 3);
  // One column wider than the 4 x 3 source bitmap, so the update is refused and must leave no
  // picture behind.
  SIZE tooBig{5, 3};
  BLENDFUNCTION blend = Blend();
  EXPECT_FALSE(
      UpdateLayeredWindow(w, nullptr, nullptr, &tooBig, source.dc, nullptr, 0, &blend, ULW_ALPHA));
  EXPECT_EQ(internal::PresentedPicture(w), nullptr);
  SIZE size{4, 3};
  EXPECT_TRUE(
      UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, nullptr, 0, &blend, ULW_ALPHA));
  const QImage* picture = internal::PresentedPicture(w);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->format(), QImage::Format_ARGB32_Premultiplied);
  // The bottom-right corner is the farthest pixel from the origin, so matching Expected there
  // shows that the whole source was copied, not only its first row.
  EXPECT_EQ(PixelOf(*picture, 3, 2), Expected(3, 2));
}

TEST_F(Win32PeerLayered, AnOpaqueUpdatePresentsOpaquePixels) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 50, 60, 1, 1);
  SetWindowLongPtrA(w, GWL_EXSTYLE, LONG_PTR(WS_EX_LAYERED));
  Source source(1, 1);
  SIZE size{1, 1};
  // With ULW_OPAQUE the blend pointer may be null, and the presented alpha is 255 whatever alpha
  // the source pixels carry.
  UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, nullptr, 0, nullptr, ULW_OPAQUE);
  EXPECT_EQ(PixelOf(*internal::PresentedPicture(w), 0, 0)[3], 255);
  // The fields are operation, flags, constant alpha 255 and an alpha format of 0; without
  // AC_SRC_ALPHA the constant 255 makes every pixel opaque.
  BLENDFUNCTION constantOnly{AC_SRC_OVER, 0, 255, 0};  // per-pixel alpha ignored
  UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, nullptr, 0, &constantOnly, ULW_ALPHA);
  EXPECT_EQ(PixelOf(*internal::PresentedPicture(w), 0, 0)[3], 255);
}

TEST_F(Win32PeerLayered, ThePeerIsTranslucentAndPaintsExactlyThePicture) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 50, 60, 6, 4);
  SetWindowLongPtrA(w, GWL_EXSTYLE, LONG_PTR(WS_EX_LAYERED));
  // Lets the peer handle the style change before its attributes are read.
  Pump();
  QWidget* peer = internal::PeerOf(w);
  EXPECT_TRUE(peer->testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_TRUE(peer->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(peer->isVisible());  // shown again after its platform window was remade
  // MakeWindow placed the window at (50, 60) with size 6 x 4, and the peer's Qt geometry must
  // match it exactly.
  EXPECT_EQ(peer->geometry(), QRect(50, 60, 6, 4));
  Source source(4, 3);
  SIZE size{4, 3};
  BLENDFUNCTION blend = Blend();
  EXPECT_TRUE(
      UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, nullptr, 0, &blend, ULW_ALPHA));
  // Made larger than its picture, the window shows the rest fully transparent.
  SetWindowPos(w, nullptr, 0, 0, 6, 4, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  // The grab is converted to the same byte layout as Expected so that PixelOf compares like with
  // like.
  const QImage shown = peer->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_EQ(shown.size(), QSize(6, 4));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(shown, x, y), Expected(x, y)) << x << y;
  }
  // Column 5 lies right of the 4-column picture and row 3 lies below its 3 rows, so both pixels
  // must be all zero.
  EXPECT_EQ(PixelOf(shown, 5, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(PixelOf(shown, 0, 3), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST_F(Win32PeerLayered, LeavingTheLayeredStyleDropsThePicture) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 50, 60, 4, 3);
  SetWindowLongPtrA(w, GWL_EXSTYLE, LONG_PTR(WS_EX_LAYERED));
  Source source(4, 3);
  BLENDFUNCTION blend = Blend();
  // Even with a null size, the call presents a picture, as the next assert requires.
  UpdateLayeredWindow(w, nullptr, nullptr, nullptr, source.dc, nullptr, 0, &blend, ULW_ALPHA);
  ASSERT_NE(internal::PresentedPicture(w), nullptr);
  // Clearing the extended style removes WS_EX_LAYERED, which both drops the picture and takes
  // translucency off the peer.
  SetWindowLongPtrA(w, GWL_EXSTYLE, 0);
  EXPECT_EQ(internal::PresentedPicture(w), nullptr);
  EXPECT_FALSE(internal::PeerOf(w)->testAttribute(Qt::WA_TranslucentBackground));
}

}  // namespace
}  // namespace win32test
