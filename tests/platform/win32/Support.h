#pragma once
// What the Win32 conformance tests share: a window class whose procedure records every message
// (and can be told how to answer one), and a fixture that leaves no window behind. The cases run
// on Linux against the stand-in and on Windows against the system's own functions, so they
// compare what both promise: results, out-parameters, the order of the messages they care about.
// What each system answers its own way (the loop, the pixels a layered window shows, a DC's
// selections, the caret, text widths) goes through the seam at the end, implemented
// in Seam.cpp over the stand-in and in windows/Seam.cpp over the system's functions.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/win32/Gdi.h"
#include "platform/win32/Kernel.h"
#include "platform/win32/Window.h"

namespace win32 {

// Rectangles compared and printed by the tests' expectations.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
  return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

}  // namespace win32

namespace win32test {

using namespace win32;

struct Recorded {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Every message the recording procedure saw, in order.
std::vector<Recorded>& Log();
// The messages of one window, in order. The system sends more messages than the stand-in (frame,
// activation and painting messages the kit never acts on), so a test names the ones it compares.
std::vector<UINT> MessagesOf(HWND window, std::initializer_list<UINT> only);
// Messages of `window` with this number.
std::vector<Recorded> Find(HWND window, UINT message);
// The (window, message) pairs of the log whose message is one of `only`, in order.
std::vector<std::pair<HWND, UINT>> Sequence(std::initializer_list<UINT> only);

// When set and it returns a value, the recording procedure answers with it; otherwise the
// message goes to DefWindowProcA.
using Hook = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
void SetHook(Hook hook);

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The recording class, registered once for the test program.
inline constexpr const char* kClass = "Win32TestWindow";

// A window's outer rectangle and its client rectangle (the call must succeed).
inline RECT RectOf(HWND w) {
  RECT r{-1, -1, -1, -1};
  EXPECT_TRUE(GetWindowRect(w, &r));
  return r;
}
inline RECT ClientOf(HWND w) {
  RECT r{-1, -1, -1, -1};
  EXPECT_TRUE(GetClientRect(w, &r));
  return r;
}
void RegisterTestClass();

// A top-level window of the recording class.
HWND MakeWindow(DWORD style = WS_POPUP, DWORD exStyle = 0, int x = 100, int y = 120,
                int width = 200, int height = 150);
// A child window of the recording class.
HWND MakeChild(HWND parent, int x, int y, int width, int height, DWORD style = WS_VISIBLE,
               int id = 0);

// The top-level windows among `ours`, in the desktop's Z order from the top: the desktop holds the
// system's windows and other programs' too, so a test compares the order of its own.
std::vector<HWND> DesktopOrderOf(std::initializer_list<HWND> ours);

// Starts each test with an empty log and no hook; destroys what a test left.
class Win32Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The seam: what each system answers its own way.

// Handles every pending message (posted messages, timers that are due, deferred deletions), then
// goes on doing so until `milliseconds` have passed.
void Pump(int milliseconds = 0);
// Runs the thread's message loop until it is told to quit, with `first` called from inside it;
// returns the loop's exit code.
int RunLoop(void (*first)());
// The top-level windows this thread made, so that a test leaves none behind.
std::vector<HWND> ThreadWindows();

// A layered window's picture as it is shown: premultiplied B, G, R, A bytes, top row first. Empty
// (0 x 0) when the window shows none.
struct Picture {
  int width{0};
  int height{0};
  std::vector<std::uint8_t> bgra;
  std::array<std::uint8_t, 4> At(int x, int y) const;
};
Picture ShownPicture(HWND window);

// The 32-bit DIB section selected into a memory DC: false when `dc` is no DC or what it holds is
// no 32-bit DIB section.
struct SelectedBits {
  void* bits{nullptr};  // first byte of the first stored row
  int width{0};
  int height{0};
  int stride{0};
  bool bottomUp{true};
};
bool SelectedDib(HDC dc, SelectedBits* out);
// The font selected into a DC (a new DC starts with the stock DEFAULT_GUI_FONT); null for no DC.
HGDIOBJ SelectedFont(HDC dc);

// The thread's caret: the window that owns it (null when there is none) and its rectangle in
// that window's client coordinates.
struct CaretPlace {
  HWND owner{nullptr};
  RECT rect{0, 0, 0, 0};
};
CaretPlace CaretOf();

// The width in pixels of `text` (ANSI bytes) in the font the window draws with, and the height of
// one of its lines.
int TextWidth(HWND window, const char* text);
int LineHeight(HWND window);

// Two threads for TerminateThread to be tried on: a spinning one that runs until the object goes,
// and the waiter, which waits for the spinning one without end. Waited() is what the waiter's
// wait returned (0xdeadbeef while it has not returned). The object ends the spinning thread and
// closes both handles; the waiter must have ended by then.
class WaiterOnSpinner {
 public:
  WaiterOnSpinner();
  ~WaiterOnSpinner();
  WaiterOnSpinner(const WaiterOnSpinner&) = delete;
  WaiterOnSpinner& operator=(const WaiterOnSpinner&) = delete;

  HANDLE Waiter() const { return waiter_; }
  DWORD Waited() const { return waited_.load(); }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<DWORD> waited_{0xdeadbeef};
  HANDLE spinner_{nullptr};
  HANDLE waiter_{nullptr};
};

}  // namespace win32test
