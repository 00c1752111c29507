// GetWindowRect, GetClientRect, SetWindowPos, MoveWindow, ScreenToClient, ClientToScreen and
// GetSystemMetrics.
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Geometry = Win32Test;

TEST_F(Win32Geometry, TheOuterRectangleIsKeptExactly) {
  HWND popup = MakeWindow(WS_POPUP, 0, -50, 30, 389, 463);
  // right = -50 + 389 = 339 and bottom = 30 + 463 = 493; the negative left is kept as given.
  EXPECT_EQ(RectOf(popup), (RECT{-50, 30, 339, 493}));
  // A popup without a frame has a client area the full size of the window.
  EXPECT_EQ(ClientOf(popup), (RECT{0, 0, 389, 463}));
  HWND framed =
      MakeWindow(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 0, 10, 20, 389, 463);
  // Pumping first lets the framed window's frame settle; the outer rectangle must still be 10 +
  // 389 by 20 + 463.
  Pump();
  EXPECT_EQ(RectOf(framed), (RECT{10, 20, 399, 483}));
}

TEST_F(Win32Geometry, ChildRectanglesAreRelativeToTheParentsClientArea) {
  HWND parent = MakeWindow(WS_POPUP, 0, 100, 200, 300, 300);
  HWND child = MakeChild(parent, 10, 20, 30, 40);
  HWND grandchild = MakeChild(child, 1, 2, 3, 4);
  // The child at (10, 20) inside the parent at (100, 200) lands at (110, 220), and its 30x40 size
  // gives (140, 260); the grandchild adds (1, 2) to that.
  EXPECT_EQ(RectOf(child), (RECT{110, 220, 140, 260}));
  EXPECT_EQ(RectOf(grandchild), (RECT{111, 222, 114, 226}));
  EXPECT_EQ(ClientOf(child), (RECT{0, 0, 30, 40}));
  // Only the parent moves, yet the grandchild follows: 0 + 10 + 1 = 11 and 0 + 20 + 2 = 22.
  SetWindowPos(parent, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(RectOf(grandchild), (RECT{11, 22, 14, 26}));
}

TEST_F(Win32Geometry, SetWindowPosFlags) {
  struct Case {
    UINT flags;
    RECT expected;
  };
  // The NOMOVE and NOSIZE case shows that MakeWindow's window sits at (100, 120) with size
  // 200x150. NOMOVE keeps that place under the new 7x8 size, giving (107, 128). NOSIZE keeps
  // 200x150 at (5, 6), giving (205, 156). The last case shows that NOREDRAW and NOACTIVATE leave
  // the geometry alone.
  const Case cases[] = {
      {SWP_NOZORDER, {5, 6, 12, 14}},
      {SWP_NOZORDER | SWP_NOMOVE, {100, 120, 107, 128}},
      {SWP_NOZORDER | SWP_NOSIZE, {5, 6, 205, 156}},
      {SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE, {100, 120, 300, 270}},
      {SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE, {5, 6, 12, 14}},
  };
  for (const Case& c : cases) {
    // A fresh window for each case keeps the cases from depending on one another.
    HWND w = MakeWindow();
    EXPECT_TRUE(SetWindowPos(w, nullptr, 5, 6, 7, 8, c.flags));
    EXPECT_EQ(RectOf(w), c.expected) << c.flags;
    DestroyWindow(w);
  }
}

TEST_F(Win32Geometry, NegativeSizesBecomeZero) {
  HWND w = MakeWindow();
  EXPECT_TRUE(SetWindowPos(w, nullptr, 1, 2, -6, -1, SWP_NOZORDER));
  // The sizes -6 and -1 are clamped to zero, so right and bottom equal left and top.
  EXPECT_EQ(RectOf(w), (RECT{1, 2, 1, 2}));
  EXPECT_EQ(ClientOf(w), (RECT{0, 0, 0, 0}));
}

// The flags the system documents for a change; it may add flags of its own beside them.
UINT Documented(UINT flags) {
  // Masking to the four flags the test checks keeps extra flags the system adds from failing the
  // comparison.
  return flags & (SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST_F(Win32Geometry, SetWindowPosTellsTheWindowWhatChanged) {
  HWND parent = MakeWindow();
  HWND child = MakeChild(parent, 1, 1, 10, 10);
  std::vector<WINDOWPOS> seen;
  SetHook([&](HWND, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    // WINDOWPOS is copied out of lParam so it can still be checked after SetWindowPos returns.
    if (m == WM_WINDOWPOSCHANGED) seen.push_back(*reinterpret_cast<WINDOWPOS*>(lp));
    return std::nullopt;
  });
  Log().clear();
  // The child was made 10x10 at (1, 1), so only its place changes here.
  SetWindowPos(child, nullptr, 3, 4, 10, 10, SWP_NOZORDER);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].hwnd, child);
  EXPECT_EQ(seen[0].x, 3);
  EXPECT_EQ(seen[0].y, 4);
  EXPECT_EQ(seen[0].cx, 10);
  EXPECT_EQ(seen[0].cy, 10);
  EXPECT_EQ(Documented(seen[0].flags), SWP_NOZORDER | SWP_NOSIZE);  // the size did not change
  // The default procedure answers with WM_MOVE (client origin in the parent) only.
  EXPECT_EQ(MessagesOf(child, {WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGED, WM_MOVE}));
  // MAKELPARAM puts x in the low word and y in the high word.
  EXPECT_EQ(Find(child, WM_MOVE).at(0).lParam, MAKELPARAM(3, 4));
  Log().clear();
  // The place stays (3, 4) and only the size changes, so the default procedure sends WM_SIZE, not
  // WM_MOVE.
  MoveWindow(child, 3, 4, 20, 30, TRUE);
  EXPECT_EQ(MessagesOf(child, {WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGED, WM_SIZE}));
  EXPECT_EQ(Find(child, WM_SIZE).at(0).lParam, MAKELPARAM(20, 30));
  // MoveWindow passes NOZORDER and NOACTIVATE itself; NOMOVE is added because the place did not
  // change.
  EXPECT_EQ(Documented(seen.back().flags), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

TEST_F(Win32Geometry, SetWindowPosBadArguments) {
  HWND w = MakeWindow();
  HWND gone = MakeWindow();
  DestroyWindow(gone);
  SetLastError(0);
  EXPECT_FALSE(SetWindowPos(gone, nullptr, 0, 0, 1, 1, SWP_NOZORDER));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  SetLastError(0);
  // Without SWP_NOZORDER the insert-after window is checked, and a destroyed one fails the whole
  // call.
  EXPECT_FALSE(SetWindowPos(w, gone, 0, 0, 1, 1, 0));  // insert after a window that is gone
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  // This is MakeWindow's default rectangle, so neither failed call moved the window.
  EXPECT_EQ(RectOf(w), (RECT{100, 120, 300, 270}));              // nothing changed
  EXPECT_TRUE(SetWindowPos(w, gone, 0, 0, 1, 1, SWP_NOZORDER));  // ignored with SWP_NOZORDER
  // The desktop window cannot be placed.
  EXPECT_FALSE(SetWindowPos(GetDesktopWindow(), nullptr, 0, 0, 1, 1, SWP_NOZORDER));
  EXPECT_FALSE(MoveWindow(gone, 0, 0, 1, 1, TRUE));
}

TEST_F(Win32Geometry, TopmostMovesTheWindowIntoTheTopBand) {
  HWND a = MakeWindow();
  HWND b = MakeWindow();
  SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(DesktopOrderOf({a, b}), (std::vector<HWND>{a, b}));
  // A normal window brought to the top stays below the topmost band.
  SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(DesktopOrderOf({a, b}), (std::vector<HWND>{a, b}));
  // NOTOPMOST drops a to the top of the normal band, which still keeps it above b.
  SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(DesktopOrderOf({a, b}), (std::vector<HWND>{a, b}));  // top of the normal band
}

TEST_F(Win32Geometry, ShowAndHideThroughSetWindowPos) {
  HWND w = MakeWindow();
  const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
  // SWP_NOACTIVATE keeps the newly shown window from being activated.
  EXPECT_TRUE(SetWindowPos(w, nullptr, 0, 0, 0, 0, keep | SWP_SHOWWINDOW | SWP_NOACTIVATE));
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_TRUE(SetWindowPos(w, nullptr, 0, 0, 0, 0, keep | SWP_HIDEWINDOW));
  EXPECT_FALSE(IsWindowVisible(w));
}

TEST_F(Win32Geometry, FrameChangedKeepsTheOuterRectangleAndTheClientFillsIt) {
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 0, 30, 40, 389, 463);
  Pump();
  // The style loses its frame, and SWP_FRAMECHANGED then applies it. The outer rectangle stays at
  // 30 + 389 by 40 + 463, and the client fills all of it.
  SetWindowLongPtrA(w, GWL_STYLE, LONG_PTR(LONG(WS_POPUP | WS_VISIBLE)));
  EXPECT_TRUE(SetWindowPos(w, nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED));
  Pump();
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(RectOf(w), (RECT{30, 40, 419, 503}));
  EXPECT_EQ(ClientOf(w), (RECT{0, 0, 389, 463}));
}

TEST_F(Win32Geometry, ShowingAHiddenFramedWindowKeepsItsRectangleAtEveryMoment) {
  // The platform reports the place the window was made at after the frame became known; that
  // late report is no user move.
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 205, 168, 389, 463);
  ShowWindow(w, SW_SHOWNORMAL);
  // 205 + 389 = 594 and 168 + 463 = 631. The check after each pump catches a late position report
  // that would move the window.
  EXPECT_EQ(RectOf(w), (RECT{205, 168, 594, 631}));
  for (int i = 0; i < 5; ++i) {
    Pump();
    EXPECT_EQ(RectOf(w), (RECT{205, 168, 594, 631})) << i;
  }
}

TEST_F(Win32Geometry, ScreenAndClientCoordinates) {
  HWND parent = MakeWindow(WS_POPUP, 0, 100, 200, 50, 50);
  HWND child = MakeChild(parent, 5, 6, 10, 10);
  POINT p{120, 230};
  EXPECT_TRUE(ScreenToClient(child, &p));
  // The child's client origin is (105, 206) on screen, so (120, 230) becomes (15, 24); against the
  // parent's origin (100, 200) it becomes (20, 30).
  EXPECT_EQ(p.x, 15);
  EXPECT_EQ(p.y, 24);
  EXPECT_TRUE(ClientToScreen(child, &p));
  EXPECT_EQ(p.x, 120);
  EXPECT_EQ(p.y, 230);
  EXPECT_TRUE(ScreenToClient(parent, &p));
  EXPECT_EQ(p.x, 20);
  EXPECT_EQ(p.y, 30);
  // Destroying the parent destroys the child too, so both conversions below fail and leave the
  // point alone.
  DestroyWindow(parent);
  POINT untouched{7, 8};
  EXPECT_FALSE(ScreenToClient(parent, &untouched));
  EXPECT_FALSE(ClientToScreen(child, &untouched));
  EXPECT_EQ(untouched.x, 7);
  EXPECT_EQ(untouched.y, 8);
}

// The stand-in's own refusals of calls without a place for their answer (the system leaves them
// undefined).
TEST_F(Win32Geometry, NoPlaceForTheAnswerIsRefused) {
  HWND w = MakeWindow();
  SetLastError(0);
  EXPECT_FALSE(GetWindowRect(w, nullptr));
  // A missing output pointer is refused with ERROR_INVALID_PARAMETER.
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(GetClientRect(w, nullptr));
  EXPECT_FALSE(ScreenToClient(w, nullptr));
  EXPECT_FALSE(ClientToScreen(w, nullptr));
}

TEST_F(Win32Geometry, RectanglesBadArguments) {
  RECT r{1, 2, 3, 4};
  EXPECT_FALSE(GetClientRect(nullptr, &r));
  // A null window fails and leaves the caller's rectangle as it was.
  EXPECT_EQ(r, (RECT{1, 2, 3, 4}));
}

TEST_F(Win32Geometry, AShownWindowMovedAndSizedAtOnceHearsOfItOnce) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 50, 60, 4, 3);
  Pump();
  Log().clear();
  EXPECT_TRUE(SetWindowPos(w, nullptr, 20, 30, 3, 2, SWP_NOZORDER | SWP_NOACTIVATE));
  Pump();
  // Moving and sizing in one call sends a single WM_WINDOWPOSCHANGED; the rectangle is 20 + 3 by
  // 30 + 2.
  EXPECT_EQ(Find(w, WM_WINDOWPOSCHANGED).size(), 1u);
  EXPECT_EQ(RectOf(w), (RECT{20, 30, 23, 32}));
}

TEST_F(Win32Geometry, SystemMetrics) {
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
  EXPECT_GT(GetSystemMetrics(SM_CYSCREEN), 0);
  EXPECT_EQ(GetSystemMetrics(-1), 0);
  // Indices outside the known metrics return 0.
  EXPECT_EQ(GetSystemMetrics(9999), 0);
}

TEST_F(Win32Geometry, DefaultPlaceForOverlappedWindowsOnly) {
  // CW_USEDEFAULT in x and width, with 5 given for y and height, lets the system choose a
  // non-empty rectangle for an overlapped window.
  HWND overlapped = MakeWindow(WS_OVERLAPPED, 0, CW_USEDEFAULT, 5, CW_USEDEFAULT, 5);
  const RECT r = RectOf(overlapped);
  EXPECT_GT(r.right - r.left, 0);
  EXPECT_GT(r.bottom - r.top, 0);
  HWND popup = MakeWindow(WS_POPUP, 0, CW_USEDEFAULT, 5, CW_USEDEFAULT, 5);
  // A popup given CW_USEDEFAULT ends up with an empty rectangle at the origin.
  EXPECT_EQ(RectOf(popup), (RECT{0, 0, 0, 0}));
}

}  // namespace
}  // namespace win32test
