// The peer of a top-level window (the stand-in's alone; on Windows the system shows the window):
// Qt flags from styles, close requests, children of the window runtime, PeerOf and WindowOfPeer.
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "platform/win32/internal/Peer.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Peer = Win32Test;

// Each case makes a window and checks flags that must be present and flags that must be absent. A
// peer counts as resizable when its minimum and maximum sizes differ, which only the WS_THICKFRAME
// case expects.
TEST_F(Win32Peer, StylesBecomeQtFlags) {
  struct Case {
    const char* what;
    DWORD style;
    DWORD exStyle;
    Qt::WindowFlags present;
    Qt::WindowFlags absent;
    bool resizable;
  };
  // In the "layered" case, WS_EX_LAYERED makes the peer frameless even though the style asks for a
  // caption.
  const Case cases[] = {
      {"main window", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
       Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint,
       Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, false},
      {"maximise box", WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX, 0, Qt::WindowMaximizeButtonHint,
       Qt::WindowMinimizeButtonHint, false},
      {"sizing frame", WS_CAPTION | WS_THICKFRAME, 0, Qt::WindowTitleHint,
       Qt::WindowCloseButtonHint, true},
      {"popup", WS_POPUP, 0, Qt::FramelessWindowHint, Qt::WindowTitleHint, false},
      {"topmost", WS_POPUP, WS_EX_TOPMOST, Qt::WindowStaysOnTopHint, {}, false},
      {"layered", WS_CAPTION, WS_EX_LAYERED, Qt::FramelessWindowHint, Qt::WindowTitleHint, false},
  };
  for (const Case& c : cases) {
    HWND w = MakeWindow(c.style, c.exStyle);
    QWidget* peer = internal::PeerOf(w);
    ASSERT_NE(peer, nullptr) << c.what;
    EXPECT_EQ(peer->windowFlags() & c.present, c.present) << c.what;
    EXPECT_EQ(peer->windowFlags() & c.absent, Qt::WindowFlags()) << c.what;
    // A fixed-size peer has its minimum size equal to its maximum size.
    EXPECT_EQ(peer->minimumSize() != peer->maximumSize(), c.resizable) << c.what;
    // Each case destroys its window, so the cases share no peer.
    DestroyWindow(w);
  }
}

TEST_F(Win32Peer, ThePeerFollowsTheEnabledState) {
  HWND w = MakeWindow();
  QWidget* peer = internal::PeerOf(w);
  // The peer's enabled state follows EnableWindow at once, with no Pump needed.
  EnableWindow(w, FALSE);
  EXPECT_FALSE(peer->isEnabled());
  EnableWindow(w, TRUE);
  EXPECT_TRUE(peer->isEnabled());
  // The disabled bit set through the style long disables it too.
  SetWindowLongPtrA(w, GWL_STYLE, LONG_PTR(LONG(WS_POPUP | WS_DISABLED)));
  EXPECT_FALSE(peer->isEnabled());
  EXPECT_FALSE(IsWindowEnabled(w));
}

TEST_F(Win32Peer, ToolWindowsHaveNoTaskbarEntry) {
  HWND tool = MakeWindow(WS_POPUP, WS_EX_TOOLWINDOW);
  HWND plain = MakeWindow(WS_POPUP);
  // WS_EX_TOOLWINDOW becomes the Qt::Tool type, and a window without it gets Qt::Window.
  EXPECT_EQ(internal::PeerOf(tool)->windowType(), Qt::Tool);
  EXPECT_EQ(internal::PeerOf(plain)->windowType(), Qt::Window);
}

TEST_F(Win32Peer, AWindowMadeVisibleHasItsPeerShown) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE);
  ASSERT_NE(w, nullptr);
  // WS_VISIBLE at creation is enough to show the peer, with no ShowWindow and no Pump.
  EXPECT_TRUE(internal::PeerOf(w)->isVisible());
}

TEST_F(Win32Peer, TopLevelWindowsHaveAPeerChildrenDoNot) {
  HWND w = MakeWindow();
  HWND child = MakeChild(w, 0, 0, 5, 5);
  // QPointer lets the test see the peer's deletion without holding a dangling pointer.
  QPointer<QWidget> peer = internal::PeerOf(w);
  ASSERT_TRUE(peer);
  EXPECT_TRUE(peer->isWindow());
  // Only top-level windows get a peer. A child or a null handle gives nullptr.
  EXPECT_EQ(internal::PeerOf(child), nullptr);
  EXPECT_EQ(internal::PeerOf(nullptr), nullptr);
  // The peer is shown first, so the hide that DestroyWindow causes can be seen.
  peer->show();
  DestroyWindow(w);
  // Hidden at once, deleted once the event loop runs.
  ASSERT_TRUE(peer);
  EXPECT_FALSE(peer->isVisible());
  // The window-to-peer mapping is gone at once, while the widget itself still exists.
  EXPECT_EQ(internal::PeerOf(w), nullptr);
  Pump();
  // The QPointer becomes null only after Pump lets the deferred deletion run.
  EXPECT_FALSE(peer);
}

TEST_F(Win32Peer, ClosingThePeerDestroysTheWindowFromInsideQt) {
  HWND w = MakeWindow(WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE);
  QPointer<QWidget> peer = internal::PeerOf(w);
  Log().clear();
  // The platform's close request (close box, Alt+F4) arrives as QWidget::close.
  EXPECT_FALSE(peer->close());  // Qt is told no; the window procedure decides
  EXPECT_EQ(Find(w, WM_CLOSE).size(), 1u);
  // The window is already gone when close() returns.
  EXPECT_FALSE(IsWindow(w));
  Pump();
  EXPECT_FALSE(peer);
}

TEST_F(Win32Peer, ACloseRequestTheProcedureDeclinesKeepsTheWindow) {
  HWND w = MakeWindow(WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE);
  // The hook answers WM_CLOSE with 0, so the default procedure never destroys the window.
  SetHook([](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_CLOSE) return LRESULT(0);
    return std::nullopt;
  });
  QWidget* peer = internal::PeerOf(w);
  EXPECT_FALSE(peer->close());
  // Declined: the window and its shown peer both remain, and the one WM_CLOSE was still delivered.
  EXPECT_TRUE(IsWindow(w));
  EXPECT_TRUE(peer->isVisible());
  EXPECT_EQ(Find(w, WM_CLOSE).size(), 1u);
}

TEST_F(Win32Peer, TheRuntimesControlsLiveInThePeerAndAreNotPaintedOver) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 0, 40, 30);
  QWidget* peer = internal::PeerOf(w);
  // A widget parented to the peer is drawn over the window's picture. The grab at (12, 7) lies
  // inside its 10..17 by 5..10 area, so it reads red.
  auto* control = new QWidget(peer);
  control->setGeometry(10, 5, 8, 6);
  control->setAutoFillBackground(true);
  QPalette palette = control->palette();
  palette.setColor(QPalette::Window, Qt::red);
  control->setPalette(palette);
  control->show();
  QPointer<QWidget> watch = control;
  Pump();
  const QImage picture = peer->grab().toImage();
  EXPECT_EQ(picture.pixelColor(12, 7), QColor(Qt::red));
  // WindowOfPeer works from any widget inside the peer, not only from the peer itself, and leads
  // to the same window.
  EXPECT_EQ(internal::WindowOfPeer(control), w);
  EXPECT_EQ(internal::WindowOfPeer(peer), w);
  DestroyWindow(w);
  Pump();
  // Widgets parented to the peer are deleted along with it.
  EXPECT_FALSE(watch);  // deleted with the peer
}

TEST_F(Win32Peer, WindowOfPeerForOtherWidgets) {
  QWidget stranger;
  // A widget in no peer, or null, maps to no window.
  EXPECT_EQ(internal::WindowOfPeer(&stranger), nullptr);
  EXPECT_EQ(internal::WindowOfPeer(nullptr), nullptr);
  HWND w = MakeWindow();
  QPointer<QWidget> peer = internal::PeerOf(w);
  DestroyWindow(w);
  ASSERT_TRUE(peer);  // not yet deleted, but no longer a window's peer
  // After DestroyWindow the peer no longer maps to a window, and the dead handle has no presented
  // picture.
  EXPECT_EQ(internal::WindowOfPeer(peer), nullptr);
  EXPECT_EQ(internal::PresentedPicture(w), nullptr);
}

TEST_F(Win32Peer, ThePeersTitleShowsTheTextDecoded) {
  HWND w = MakeWindow(WS_OVERLAPPED);
  SetWindowTextA(w, "\xC4\xE3\xBA\xC3");
  EXPECT_EQ(internal::PeerOf(w)->windowTitle(), QString::fromUtf8("你好"));
  // A byte that does not decode becomes U+FFFD, while the valid prefix is kept.
  SetWindowTextA(w, "a\xFF");
  EXPECT_EQ(internal::PeerOf(w)->windowTitle(), QString::fromUtf16(u"a\uFFFD"));
}

TEST_F(Win32Peer, TheTitleAndObjectNameCarryTheText) {
  // The window name given to CreateWindowExA sets both the peer's title and its object name.
  HWND w =
      CreateWindowExA(0, kClass, "Popup", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(internal::PeerOf(w)->windowTitle(), QString("Popup"));
  EXPECT_EQ(internal::PeerOf(w)->objectName(), QString("Popup"));
}

}  // namespace
}  // namespace win32test
