// TrackMouseEvent's arguments and a leave for a window the mouse is not over, GetCursorPos,
// SetCursorPos. (Leaves as the mouse moves: PeerInput.cpp, through the peer's input routing.)
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Mouse = Win32Test;

TRACKMOUSEEVENT Leave(HWND w) {
  return TRACKMOUSEEVENT{sizeof(TRACKMOUSEEVENT), TME_LEAVE, w, 0};
}

TEST_F(Win32Mouse, TrackingAWindowTheMouseIsNotOverLeavesAtOnce) {
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 200, 200, 100, 80);
  Pump();
  EXPECT_TRUE(SetCursorPos(5, 5));  // outside every window of the test
  Pump();
  Log().clear();
  TRACKMOUSEEVENT track = Leave(w);
  EXPECT_TRUE(TrackMouseEvent(&track));
  EXPECT_TRUE(Find(w, WM_MOUSELEAVE).empty());  // posted, not sent
  for (int i = 0; i < 50 && Find(w, WM_MOUSELEAVE).empty(); ++i) Pump(10);
  EXPECT_EQ(Find(w, WM_MOUSELEAVE).size(), 1u);
  TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, w, 0xdeadbeef};
  EXPECT_TRUE(TrackMouseEvent(&query));
  EXPECT_EQ(query.dwFlags, 0u);  // the leave ended the tracking
}

// The stand-in's own refusal of no structure at all (the system leaves it undefined).
TEST_F(Win32Mouse, TrackMouseEventWithoutAStructureFails) {
  SetLastError(0);
  EXPECT_FALSE(TrackMouseEvent(nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(Win32Mouse, TrackMouseEventBadArguments) {
  HWND w = MakeWindow();
  // 16 is the structure's size in a 32-bit process; built for x86-64 it is 24.
  TRACKMOUSEEVENT small{16, TME_LEAVE, w, 0};
  SetLastError(0);
  EXPECT_FALSE(TrackMouseEvent(&small));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  TRACKMOUSEEVENT gone = Leave(reinterpret_cast<HWND>(0x10));
  SetLastError(0);
  EXPECT_FALSE(TrackMouseEvent(&gone));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(Win32Mouse, CursorPosition) {
  EXPECT_TRUE(SetCursorPos(321, 123));
  POINT p{0xdead, 0xbeef};
  EXPECT_TRUE(GetCursorPos(&p));
  EXPECT_EQ(p.x, 321);
  EXPECT_EQ(p.y, 123);
  EXPECT_FALSE(GetCursorPos(nullptr));
}

}  // namespace
}  // namespace win32test
