// SetFocus, GetFocus, SetCapture, ReleaseCapture, GetCapture.
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Focus = Win32Test;

// Focus moves inside an active window: a child takes it without the window's activation.
HWND MakeActive() {
  HWND top = MakeWindow(WS_POPUP | WS_VISIBLE);
  SetFocus(top);
  return top;
}

TEST_F(Win32Focus, KillFocusToTheOldWindowThenSetFocusToTheNew) {
  HWND top = MakeActive();
  HWND a = MakeChild(top, 0, 0, 5, 5);
  HWND b = MakeChild(top, 5, 0, 5, 5);
  SetFocus(nullptr);
  Log().clear();
  EXPECT_EQ(SetFocus(a), nullptr);
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  const std::vector<std::pair<HWND, UINT>> expected = {
      {a, WM_SETFOCUS}, {a, WM_KILLFOCUS}, {b, WM_SETFOCUS}};
  EXPECT_EQ(Sequence({WM_SETFOCUS, WM_KILLFOCUS}), expected);
  EXPECT_EQ(Find(a, WM_SETFOCUS)[0].wParam, 0u);  // nobody had it before
  EXPECT_EQ(Find(a, WM_KILLFOCUS)[0].wParam, reinterpret_cast<WPARAM>(b));
  EXPECT_EQ(Find(b, WM_SETFOCUS)[0].wParam, reinterpret_cast<WPARAM>(a));
}

TEST_F(Win32Focus, TheSameWindowAgainSendsNothing) {
  HWND w = MakeActive();
  SetFocus(w);
  Log().clear();
  EXPECT_EQ(SetFocus(w), w);
  EXPECT_TRUE(Sequence({WM_SETFOCUS, WM_KILLFOCUS}).empty());
}

TEST_F(Win32Focus, NullRemovesTheFocus) {
  HWND w = MakeActive();
  Log().clear();
  EXPECT_EQ(SetFocus(nullptr), w);
  EXPECT_EQ(GetFocus(), nullptr);
  ASSERT_EQ(MessagesOf(w, {WM_SETFOCUS, WM_KILLFOCUS}), (std::vector<UINT>{WM_KILLFOCUS}));
  EXPECT_EQ(Find(w, WM_KILLFOCUS)[0].wParam, 0u);
}

TEST_F(Win32Focus, BadAndDisabledWindowsCannotTakeIt) {
  HWND top = MakeActive();
  HWND child = MakeChild(top, 0, 0, 5, 5);
  HWND disabled = MakeChild(top, 0, 0, 5, 5, WS_VISIBLE | WS_DISABLED);
  SetFocus(top);
  Log().clear();
  SetLastError(0);
  EXPECT_EQ(SetFocus(reinterpret_cast<HWND>(0x10)), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(SetFocus(disabled), nullptr);
  EnableWindow(top, FALSE);  // takes the focus away
  EXPECT_EQ(GetFocus(), nullptr);
  // Inside a disabled window nothing can take it either.
  EXPECT_EQ(SetFocus(child), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(Find(child, WM_SETFOCUS).empty());
}

TEST_F(Win32Focus, ADestroyedFocusWindowLeavesNoFocus) {
  HWND top = MakeActive();
  HWND w = MakeChild(top, 0, 0, 5, 5);
  HWND other = MakeChild(top, 5, 0, 5, 5);
  SetFocus(w);
  DestroyWindow(w);
  // Where the focus goes then is the system's choice (the stand-in: nowhere); not to the window.
  const HWND after = GetFocus();
  EXPECT_NE(after, w);
  Log().clear();
  EXPECT_EQ(SetFocus(other), after);
  EXPECT_EQ(MessagesOf(other, {WM_SETFOCUS, WM_KILLFOCUS}), (std::vector<UINT>{WM_SETFOCUS}));
}

TEST_F(Win32Focus, FocusMovedInsideKillFocusWins) {
  HWND top = MakeActive();
  HWND a = MakeChild(top, 0, 0, 5, 5);
  HWND b = MakeChild(top, 5, 0, 5, 5);
  HWND c = MakeChild(top, 10, 0, 5, 5);
  SetFocus(a);
  SetHook([&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (w == a && m == WM_KILLFOCUS) SetFocus(c);
    return std::nullopt;
  });
  SetFocus(b);
  EXPECT_EQ(GetFocus(), c);
  EXPECT_TRUE(Find(b, WM_SETFOCUS).empty());
}

TEST_F(Win32Focus, Capture) {
  HWND a = MakeWindow();
  HWND b = MakeWindow();
  ReleaseCapture();
  Log().clear();
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(GetCapture(), a);
  EXPECT_EQ(SetCapture(b), a);
  EXPECT_EQ(GetCapture(), b);
  ASSERT_EQ(Find(a, WM_CAPTURECHANGED).size(), 1u);
  EXPECT_EQ(Find(a, WM_CAPTURECHANGED)[0].lParam, reinterpret_cast<LPARAM>(b));
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_FALSE(Find(b, WM_CAPTURECHANGED).empty());
  EXPECT_EQ(Find(b, WM_CAPTURECHANGED).back().lParam, 0);
  const std::size_t notices = Find(b, WM_CAPTURECHANGED).size();
  EXPECT_TRUE(ReleaseCapture());  // nothing to release is still success
  EXPECT_EQ(Find(b, WM_CAPTURECHANGED).size(), notices);
}

TEST_F(Win32Focus, CaptureBadWindows) {
  HWND w = MakeWindow();
  HWND gone = MakeWindow();
  DestroyWindow(gone);
  SetCapture(w);
  EXPECT_EQ(SetCapture(gone), nullptr);
  EXPECT_EQ(GetCapture(), w);  // unchanged
  DestroyWindow(w);
  EXPECT_EQ(GetCapture(), nullptr);
}

// The stand-in's own answers: the same window again gets no notice, and no window or a made-up
// value takes nothing (the system sends WM_CAPTURECHANGED anyway, and a null window releases).
TEST_F(Win32Focus, CaptureStaysWithoutNotices) {
  HWND w = MakeWindow();
  SetCapture(w);
  Log().clear();
  EXPECT_EQ(SetCapture(w), w);
  EXPECT_TRUE(Find(w, WM_CAPTURECHANGED).empty());
  EXPECT_EQ(SetCapture(nullptr), nullptr);
  EXPECT_EQ(SetCapture(reinterpret_cast<HWND>(0x10)), nullptr);
  EXPECT_EQ(GetCapture(), w);
}

}  // namespace
}  // namespace win32test
