/*
 * Keeps one process-wide message log and one hook, both function-local statics. RecordingProc
 * appends to the log and then asks the hook for every message a window of the recording class
 * receives. The query helpers filter that log by window and message number and keep its order.
 * RegisterTestClass installs RecordingProc, and MakeWindow and MakeChild create windows of that
 * class. The fixture clears the hook and the log before each test; afterwards it destroys the
 * thread's top-level windows and pumps. WaiterOnSpinner starts two threads that share the object's
 * atomics.
 */
#include "tests/platform/win32/Support.h"

#include <algorithm>

namespace win32test {

namespace {

// A function-local static, so it exists on first use whatever the order of static initialisation;
// it starts empty.
Hook& CurrentHook() {
  static Hook hook;
  return hook;
}

// Linear search; an empty list matches nothing.
bool OneOf(UINT message, std::initializer_list<UINT> only) {
  return std::find(only.begin(), only.end(), message) != only.end();
}

}  // namespace

std::vector<Recorded>& Log() {
  static std::vector<Recorded> log;
  return log;
}

// Duplicates are kept: a log of (w, WM_MOVE), (v, WM_MOVE), (w, WM_MOVE) with only {WM_MOVE} gives
// {WM_MOVE, WM_MOVE} for w.
std::vector<UINT> MessagesOf(HWND window, std::initializer_list<UINT> only) {
  std::vector<UINT> messages;
  for (const Recorded& r : Log()) {
    if (r.window == window && OneOf(r.message, only)) messages.push_back(r.message);
  }
  return messages;
}

std::vector<Recorded> Find(HWND window, UINT message) {
  std::vector<Recorded> found;
  for (const Recorded& r : Log()) {
    if (r.window == window && r.message == message) found.push_back(r);
  }
  return found;
}

// Covers every window, so messages of different windows come out interleaved as they arrived.
std::vector<std::pair<HWND, UINT>> Sequence(std::initializer_list<UINT> only) {
  std::vector<std::pair<HWND, UINT>> order;
  for (const Recorded& r : Log()) {
    if (OneOf(r.message, only)) order.emplace_back(r.window, r.message);
  }
  return order;
}

void SetHook(Hook hook) {
  CurrentHook() = std::move(hook);
}

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Recorded before the hook runs, so a message sent from inside a hook is logged after the one
  // that caused it.
  Log().push_back(Recorded{window, message, wParam, lParam});
  // An empty std::function tests false, which is what SetHook(nullptr) leaves.
  if (const Hook& hook = CurrentHook()) {
    if (std::optional<LRESULT> answer = hook(window, message, wParam, lParam)) return *answer;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterTestClass() {
  WNDCLASSEXA probe{};
  probe.cbSize = sizeof probe;
  // Already registered for this module means a later SetUp returns here instead of trying to
  // register the class a second time.
  if (GetClassInfoExA(GetModuleHandleA(nullptr), kClass, &probe)) return;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecordingProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kClass;
  ASSERT_NE(RegisterClassExA(&wc), 0);
}

HWND MakeWindow(DWORD style, DWORD exStyle, int x, int y, int width, int height) {
  return CreateWindowExA(exStyle, kClass, "test", style, x, y, width, height, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// For a child, the HMENU argument carries its control id.
HWND MakeChild(HWND parent, int x, int y, int width, int height, DWORD style, int id) {
  return CreateWindowExA(0, kClass, "child", WS_CHILD | style, x, y, width, height, parent,
                         reinterpret_cast<HMENU>(LONG_PTR(id)), GetModuleHandleA(nullptr), nullptr);
}

std::vector<HWND> DesktopOrderOf(std::initializer_list<HWND> ours) {
  std::vector<HWND> order;
  for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h != nullptr;
       h = GetWindow(h, GW_HWNDNEXT)) {
    if (std::find(ours.begin(), ours.end(), h) != ours.end()) order.push_back(h);
  }
  return order;
}

// Row-major, four bytes per pixel; width 3, (1, 2) gives (2 * 3 + 1) * 4 = 28, so bytes 28 to 31.
// x and y must lie inside width and height.
std::array<std::uint8_t, 4> Picture::At(int x, int y) const {
  const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  return {bgra[at], bgra[at + 1], bgra[at + 2], bgra[at + 3]};
}

void Win32Test::SetUp() {
  RegisterTestClass();
  SetHook(nullptr);
  Log().clear();
  SetLastError(0);
}

void Win32Test::TearDown() {
  // Cleared first, so the leftover windows' destruction messages go to DefWindowProcA and not to a
  // hook holding a finished test's locals.
  SetHook(nullptr);
  for (HWND top : ThreadWindows()) DestroyWindow(top);
  ReleaseCapture();
  Pump();
  Log().clear();
}

WaiterOnSpinner::WaiterOnSpinner() {
  spinner_ = CreateThread(
      nullptr, 0,
      [](LPVOID self) -> DWORD {
        while (!static_cast<WaiterOnSpinner*>(self)->stop_) Sleep(1);
        return 0;
      },
      this, 0, nullptr);
  // spinner_ is assigned before this thread starts, so the waiter reads a valid handle.
  waiter_ = CreateThread(
      nullptr, 0,
      [](LPVOID self) -> DWORD {
        auto* pair = static_cast<WaiterOnSpinner*>(self);
        // Stays 0xdeadbeef if the waiter is terminated before its wait returns.
        pair->waited_ = WaitForSingleObject(pair->spinner_, INFINITE);
        return 1;
      },
      this, 0, nullptr);
}

WaiterOnSpinner::~WaiterOnSpinner() {
  // The spinner reads stop_ through this; waiting for it to end keeps it from touching the object
  // after destruction.
  stop_ = true;
  WaitForSingleObject(spinner_, INFINITE);
  CloseHandle(waiter_);
  CloseHandle(spinner_);
}

}  // namespace win32test
