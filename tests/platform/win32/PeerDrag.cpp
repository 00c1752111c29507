// The caption drag the default procedure starts on WM_NCLBUTTONDOWN with HTCAPTION, as the peer
// carries it out (the stand-in's alone: on Windows the system moves the window).
#include <QTest>
#include <QWidget>

#include "platform/win32/internal/Peer.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32PeerDrag = Win32Test;

TEST_F(Win32PeerDrag, CaptionDragFollowsTheMouseWhileTheButtonIsHeld) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 100, 100, 200, 150);
  Pump();
  QWidget* peer = internal::PeerOf(w);
  QTest::mousePress(peer, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  // What the loading dialog does on WM_LBUTTONDOWN.
  ReleaseCapture();
  SendMessageA(w, WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), 0);
  // Offscreen has no system move, so the stand-in follows the mouse itself.
  QTest::mouseMove(peer, QPoint(30, 40));
  RECT r{};
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 120);
  EXPECT_EQ(r.top, 130);
  EXPECT_EQ(r.right - r.left, 200);
  Pump();
  QTest::mouseRelease(peer, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
  // Released: further moves leave the window where it is.
  QTest::mouseMove(peer, QPoint(60, 60));
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 120);
  EXPECT_EQ(r.top, 130);
}

TEST_F(Win32PeerDrag, CaptionDragEndsWithTheWindow) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 100, 100, 200, 150);
  Pump();
  QWidget* peer = internal::PeerOf(w);
  QTest::mousePress(peer, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  SendMessageA(w, WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), 0);
  HWND other = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 0, 50, 50);
  DestroyWindow(w);
  QTest::mouseMove(internal::PeerOf(other), QPoint(20, 20));
  RECT r{};
  GetWindowRect(other, &r);
  EXPECT_EQ(r.left, 0);
  QTest::mouseRelease(internal::PeerOf(other), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

}  // namespace
}  // namespace win32test
