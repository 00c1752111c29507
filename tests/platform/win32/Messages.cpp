// SetWindowLongPtrA/GetWindowLongPtrA, CallWindowProcA, SendMessageA, PostMessageA,
// PostQuitMessage.
#include <thread>

#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Messages = Win32Test;

// The procedure Subclass passes messages on to. CallWindowProcA gets it as it is, so it has to be
// set before the first message reaches Subclass. The subclassing test sets it from
// SetWindowLongPtrA's return value, and the CallWindowProc test sets it to DefWindowProcA.
WNDPROC previous = nullptr;
// Every message Subclass saw, in order, including the ones it answered itself. It is shared by the
// tests in this file, so each test clears it before use.
std::vector<UINT> subclassed;

// Subclass answers WM_USER + 1 with 99 and does not pass it on, so the recording procedure never
// logs that message. Every other message goes to `previous`.
LRESULT Subclass(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  subclassed.push_back(m);
  if (m == WM_USER + 1) return 99;
  return CallWindowProcA(previous, w, m, wp, lp);
}

TEST_F(Win32Messages, SubclassingThroughTheWindowProcedureLong) {
  HWND w = MakeWindow();
  subclassed.clear();
  // SetWindowLongPtrA returns the procedure it replaced. It is stored here, before any
  // SendMessageA, because that is what lets Subclass chain to the recording procedure.
  previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
  EXPECT_EQ(previous, RecordingProc);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(Subclass));
  Log().clear();
  // The 99 comes from Subclass itself, not from the recording procedure.
  EXPECT_EQ(SendMessageA(w, WM_USER + 1, 0, 0), 99);
  // WM_USER + 2 is passed on, so SendMessageA returns whatever the recording procedure answers,
  // and the test expects 0.
  EXPECT_EQ(SendMessageA(w, WM_USER + 2, 0, 0), 0);
  EXPECT_EQ(subclassed, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
  // The log holds only messages that reached the recording procedure. WM_USER + 1 was answered in
  // Subclass, so it is absent.
  EXPECT_EQ(MessagesOf(w, {WM_USER + 1, WM_USER + 2}),
            (std::vector<UINT>{WM_USER + 2}));  // passed on
  // Puts the recording procedure back, so the window no longer depends on the globals above.
  SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc));
}

// The stand-in's own refusal: a window keeps a procedure (the system takes a null one and fails
// at the window's next message).
TEST_F(Win32Messages, ANullProcedureIsRefused) {
  HWND w = MakeWindow();
  SetLastError(0);
  // A return of 0 together with ERROR_INVALID_PARAMETER is the refusal. The next check shows the
  // old procedure stays in place.
  EXPECT_EQ(SetWindowLongPtrA(w, GWLP_WNDPROC, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(RecordingProc));
}

TEST_F(Win32Messages, LongsReturnTheirPreviousValue) {
  HWND parent = MakeWindow();
  HWND w = MakeChild(parent, 0, 0, 5, 5, 0, 77);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_ID), 77);  // a child's menu argument is its id
  struct Case {
    int index;
    LONG_PTR first;
    LONG_PTR second;
  };
  // Each index is set twice, so the second Set must return the first value. That proves the result
  // is the previous value and not the argument. The cases cover the id, a full 64-bit user data
  // value, the style, the extended style and the instance.
  const Case cases[] = {
      {GWLP_ID, 5, 6},
      {GWLP_USERDATA, LONG_PTR(0x123456789ABCDEF0), -1},
      {GWL_STYLE, LONG_PTR(WS_CHILD | WS_VISIBLE), LONG_PTR(WS_CHILD)},
      {GWL_EXSTYLE, LONG_PTR(WS_EX_CLIENTEDGE), 0},
      {GWLP_HINSTANCE, 0x5000, 0x6000},
  };
  for (const Case& c : cases) {
    // `before` is whatever the window holds now, for example 77 for GWLP_ID. The first Set must
    // return it.
    const LONG_PTR before = GetWindowLongPtrA(w, c.index);
    EXPECT_EQ(SetWindowLongPtrA(w, c.index, c.first), before) << c.index;
    EXPECT_EQ(GetWindowLongPtrA(w, c.index), c.first) << c.index;
    EXPECT_EQ(SetWindowLongPtrA(w, c.index, c.second), c.first) << c.index;
    EXPECT_EQ(GetWindowLongPtrA(w, c.index), c.second) << c.index;
  }
  // For a child, GWLP_HWNDPARENT reads back the parent's handle.
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(parent));
  // Style values are 32-bit: the high bit reads back (the system may add WS_CLIPSIBLINGS).
  SetWindowLongPtrA(parent, GWL_STYLE, LONG_PTR(LONG(WS_POPUP)));
  // LONG(WS_POPUP) is negative because WS_POPUP is the high bit. Cutting the read-back value to
  // DWORD compares the low 32 bits only, and the mask drops WS_CLIPSIBLINGS.
  EXPECT_EQ(DWORD(GetWindowLongPtrA(parent, GWL_STYLE)) & ~WS_CLIPSIBLINGS, WS_POPUP);
}

TEST_F(Win32Messages, TopmostIsNotChangedThroughTheExtendedStyleLong) {
  HWND w = MakeWindow(WS_POPUP, WS_EX_TOPMOST);
  // The old value, WS_EX_TOPMOST, comes back. The next line shows that topmost stays set even
  // though the new value leaves it out.
  EXPECT_EQ(SetWindowLongPtrA(w, GWL_EXSTYLE, LONG_PTR(WS_EX_TOOLWINDOW)), LONG(WS_EX_TOPMOST));
  EXPECT_EQ(DWORD(GetWindowLongPtrA(w, GWL_EXSTYLE)), WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
  HWND plain = MakeWindow();
  // Topmost cannot be set through this long either, so the plain window's extended style stays 0.
  SetWindowLongPtrA(plain, GWL_EXSTYLE, LONG_PTR(WS_EX_TOPMOST));
  EXPECT_EQ(GetWindowLongPtrA(plain, GWL_EXSTYLE), 0);
}

TEST_F(Win32Messages, BadWindowsAndTheDesktop) {
  // Null and a small made-up handle fail in the same way. SetLastError(0) before each call means
  // the expected code must come from that call.
  for (HWND bad : {HWND(nullptr), reinterpret_cast<HWND>(0x4)}) {
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrA(bad, GWL_STYLE), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    SetLastError(0);
    EXPECT_EQ(SetWindowLongPtrA(bad, GWLP_USERDATA, 1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    SetLastError(0);
    EXPECT_EQ(SendMessageA(bad, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  }
  SetLastError(0);
  // The desktop window exists but refuses the write. It returns 0 with ERROR_ACCESS_DENIED, not
  // the invalid-handle error.
  EXPECT_EQ(SetWindowLongPtrA(GetDesktopWindow(), GWLP_USERDATA, 1), 0);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(Win32Messages, CallWindowProcCallsWhateverItIsGiven) {
  // A null procedure gives 0 and no call.
  EXPECT_EQ(CallWindowProcA(nullptr, nullptr, WM_USER, 0, 0), 0);
  subclassed.clear();
  // Subclass answers WM_USER + 1 itself. `previous` is set so that any passing on would reach
  // DefWindowProcA rather than the procedure left by the earlier test.
  previous = DefWindowProcA;
  // The window need not exist: the procedure is called as it is.
  EXPECT_EQ(CallWindowProcA(Subclass, reinterpret_cast<HWND>(0x8), WM_USER + 1, 0, 0), 99);
  EXPECT_EQ(subclassed, (std::vector<UINT>{WM_USER + 1}));
}

TEST_F(Win32Messages, SendMessageReturnsTheAnswer) {
  HWND w = MakeWindow();
  // The hook answers only WM_USER. nullopt sends every other message down the normal path. For
  // example, wParam 3 and lParam 4 give 3 * 1000 + 4 = 3004.
  SetHook([](HWND, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (m == WM_USER) return LRESULT(wp * 1000 + lp);
    return std::nullopt;
  });
  EXPECT_EQ(SendMessageA(w, WM_USER, 3, 4), 3004);
}

TEST_F(Win32Messages, PostedMessagesArriveInOrderFromTheEventLoop) {
  HWND w = MakeWindow();
  Log().clear();
  // PostMessageA returns TRUE once the message is queued. Neither message is delivered until Pump
  // runs the loop.
  EXPECT_TRUE(PostMessageA(w, WM_USER, 1, 10));
  EXPECT_TRUE(PostMessageA(w, WM_USER + 1, 2, 20));
  EXPECT_TRUE(MessagesOf(w, {WM_USER, WM_USER + 1}).empty());  // nothing until the loop runs
  Pump();
  std::vector<Recorded> seen;
  // The log is filtered because pumping may deliver other messages too.
  for (const Recorded& r : Log()) {
    if (r.message == WM_USER || r.message == WM_USER + 1) seen.push_back(r);
  }
  // Exactly two messages, in the order they were posted, each with its own parameters.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, WM_USER);
  EXPECT_EQ(seen[0].wParam, 1u);
  EXPECT_EQ(seen[0].lParam, 10);
  EXPECT_EQ(seen[1].message, WM_USER + 1);
}

TEST_F(Win32Messages, PostedMessagesToAWindowDestroyedMeanwhileAreDropped) {
  HWND w = MakeWindow();
  // Queued while the window still exists.
  EXPECT_TRUE(PostMessageA(w, WM_USER, 0, 0));
  DestroyWindow(w);
  Log().clear();
  // Delivery finds the window gone and drops the message, so it is never logged.
  Pump();
  EXPECT_TRUE(Find(w, WM_USER).empty());
  SetLastError(0);
  // Posting to the destroyed handle now fails at once, with the invalid-handle error.
  EXPECT_FALSE(PostMessageA(w, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(Win32Messages, PostingFromAnotherThread) {
  HWND w = MakeWindow();
  Log().clear();
  BOOL posted = FALSE;
  // `posted` is captured by reference and read only after join. The message itself is delivered on
  // this thread when Pump runs.
  std::thread worker([&] { posted = PostMessageA(w, WM_USER, 5, 0); });
  worker.join();
  EXPECT_TRUE(posted);
  Pump();
  ASSERT_EQ(Find(w, WM_USER).size(), 1u);
  EXPECT_EQ(Find(w, WM_USER)[0].wParam, 5u);
}

TEST_F(Win32Messages, PostQuitMessageEndsTheLoopWithItsCode) {
  // RunLoop returns the exit code that WM_QUIT carries, here 7 from PostQuitMessage.
  EXPECT_EQ(RunLoop([] { PostQuitMessage(7); }), 7);
  // A posted WM_QUIT for the thread does the same.
  EXPECT_EQ(RunLoop([] { PostMessageA(nullptr, WM_QUIT, 3, 0); }), 3);
}

}  // namespace
}  // namespace win32test
