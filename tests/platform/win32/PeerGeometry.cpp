// The peer's place and frame (the stand-in's alone; on Windows the system places the window):
// frames around the client area, user moves of the peer, the topmost band without remapping, and
// the screen the system metrics come from.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/win32/internal/Peer.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32PeerGeometry = Win32Test;

// The frame the platform puts around the peer's client area.
QMargins FrameOf(QWidget* peer) {
  // frameGeometry includes the frame and geometry is the client area. Subtracting matching edges
  // gives each side's width, and QRect's inclusive right() and bottom() cancel out in the
  // differences.
  const QRect f = peer->frameGeometry();
  const QRect g = peer->geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                  f.bottom() - g.bottom());
}

TEST_F(Win32PeerGeometry, AFramedPeersClientAreaIsTheOuterRectangleLessTheFrame) {
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 10, 20, 300, 200);
  Pump();
  QWidget* peer = internal::PeerOf(w);
  const QMargins frame = FrameOf(peer);
  // The rectangle given to MakeWindow is the outer frame. The client area is that rectangle less
  // the margins, so ClientOf is 300 - left - right wide.
  EXPECT_EQ(peer->geometry(), QRect(10, 20, 300, 200).marginsRemoved(frame));
  EXPECT_EQ(peer->frameGeometry(), QRect(10, 20, 300, 200));
  EXPECT_EQ(ClientOf(w),
            (RECT{0, 0, 300 - frame.left() - frame.right(), 200 - frame.top() - frame.bottom()}));
  POINT origin{0, 0};
  // In screen coordinates, the client origin lies frame.left() and frame.top() inside the outer
  // corner at (10, 20).
  ClientToScreen(w, &origin);
  EXPECT_EQ(origin.x, 10 + frame.left());
  EXPECT_EQ(origin.y, 20 + frame.top());
}

TEST_F(Win32PeerGeometry, AFramelessPeerIsTheOuterRectangle) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 40, 50, 60, 70);
  Pump();
  // A popup has no frame, so its client area equals the outer rectangle.
  EXPECT_EQ(internal::PeerOf(w)->geometry(), QRect(40, 50, 60, 70));
}

TEST_F(Win32PeerGeometry, TopmostSwitchesTheBandWithoutRemappingThePeer) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE);
  Pump();
  QWidget* peer = internal::PeerOf(w);
  const QWindow* native = peer->windowHandle();
  ASSERT_NE(native, nullptr);
  // The handle and id saved here are compared later, to show the native window was not recreated.
  const WId id = peer->winId();
  const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  // With SWP_NOMOVE and SWP_NOSIZE only the band changes. HWND_TOPMOST shows up both in the
  // extended style and in the native and widget stay-on-top flags.
  EXPECT_TRUE(SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, flags));
  EXPECT_EQ(DWORD(GetWindowLongPtrA(w, GWL_EXSTYLE)), WS_EX_TOPMOST);
  EXPECT_TRUE(native->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(peer->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(peer->windowHandle(), native);
  EXPECT_EQ(peer->winId(), id);
  EXPECT_TRUE(peer->isVisible());
  EXPECT_TRUE(SetWindowPos(w, HWND_NOTOPMOST, 0, 0, 0, 0, flags));
  EXPECT_EQ(GetWindowLongPtrA(w, GWL_EXSTYLE), 0);
  EXPECT_FALSE(native->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(peer->winId(), id);
  EXPECT_TRUE(peer->isVisible());
  EXPECT_EQ(RectOf(w), (RECT{100, 120, 300, 270}));
}

TEST_F(Win32PeerGeometry, AUserMoveOfThePeerMovesTheWindow) {
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 10, 10, 200, 100);
  Pump();
  Log().clear();
  QWidget* peer = internal::PeerOf(w);
  // move() takes the frame's place. The window rectangle is the outer one, so it becomes (250,
  // 260) and keeps its 200 x 100 size.
  peer->move(250, 260);  // as a window manager would: the frame's new place
  Pump();
  EXPECT_EQ(RectOf(w), (RECT{250, 260, 450, 360}));
  // One user move gives exactly one WM_WINDOWPOSCHANGED and one WM_MOVE.
  ASSERT_EQ(Find(w, WM_WINDOWPOSCHANGED).size(), 1u);
  EXPECT_EQ(Find(w, WM_MOVE).size(), 1u);
}

TEST_F(Win32PeerGeometry, AUserMoveBackToTheFirstPlaceCounts) {
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 10, 10, 200, 100);
  Pump();
  QWidget* peer = internal::PeerOf(w);
  peer->move(300, 300);
  Pump();
  EXPECT_EQ(RectOf(w), (RECT{300, 300, 500, 400}));
  // Moving back to (10, 10), the place the window was made at, still reaches the window.
  peer->move(10, 10);
  Pump();
  EXPECT_EQ(RectOf(w), (RECT{10, 10, 210, 110}));
}

TEST_F(Win32PeerGeometry, SystemMetricsComeFromThePrimaryScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Both screen metrics come from the primary screen's geometry.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
  // An unknown index, negative or too large, gives 0.
  EXPECT_EQ(GetSystemMetrics(-1), 0);
  EXPECT_EQ(GetSystemMetrics(9999), 0);
}

TEST_F(Win32PeerGeometry, ThePeerFollowsShowAndHideThroughSetWindowPos) {
  HWND w = MakeWindow();
  QWidget* peer = internal::PeerOf(w);
  const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  // SWP_SHOWWINDOW and SWP_HIDEWINDOW drive the peer's visibility. The `keep` flags leave the
  // rectangle and the z order alone.
  SetWindowPos(w, nullptr, 0, 0, 0, 0, keep | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  EXPECT_TRUE(peer->isVisible());
  SetWindowPos(w, nullptr, 0, 0, 0, 0, keep | SWP_HIDEWINDOW);
  EXPECT_FALSE(peer->isVisible());
}

TEST_F(Win32PeerGeometry, AChangedFrameShowsOnlyOnceSaidAndFillsTheOuterRectangle) {
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 0, 30, 40, 389, 463);
  Pump();
  QWidget* peer = internal::PeerOf(w);
  ASSERT_FALSE(peer->windowFlags() & Qt::FramelessWindowHint);
  // Changing the style alone does not update the peer's flags yet.
  SetWindowLongPtrA(w, GWL_STYLE, LONG_PTR(LONG(WS_POPUP | WS_VISIBLE)));
  EXPECT_FALSE(peer->windowFlags() & Qt::FramelessWindowHint);
  // SWP_FRAMECHANGED applies the new style. After the Pump the peer is frameless and still shown,
  // and its client area fills the whole outer rectangle (30, 40, 389, 463).
  SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  Pump();
  EXPECT_TRUE(peer->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(peer->isVisible());
  EXPECT_EQ(peer->geometry(), QRect(30, 40, 389, 463));
}

TEST_F(Win32PeerGeometry, AHiddenFramedWindowShownKeepsItsFrameWhereItWasMade) {
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 205, 168, 389, 463);
  ShowWindow(w, SW_SHOWNORMAL);
  // Several pumps let any queued geometry changes settle. The frame must still be at the rectangle
  // given at creation.
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(internal::PeerOf(w)->frameGeometry(), QRect(205, 168, 389, 463));
}

}  // namespace
}  // namespace win32test
