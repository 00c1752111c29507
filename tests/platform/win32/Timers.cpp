// SetTimer and KillTimer: ticks from the message loop, into the timer procedure or the window
// procedure, never inside a running handler, dying with the window.
#include <chrono>

#include "platform/win32/Timer.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Timers = Win32Test;

// One call of RecordTick.
struct Tick {
  HWND window;
  UINT message;
  UINT_PTR id;
};
// Shared by every test in the file; each test that reads it clears it first.
std::vector<Tick> ticks;

// Has the shape of a timer procedure; the tick time is ignored.
void RecordTick(HWND w, UINT m, UINT_PTR id, DWORD) {
  ticks.push_back(Tick{w, m, id});
}

// Pumps until `done` or `milliseconds` have gone.
template <class F>
void PumpUntil(F done, int milliseconds = 1000) {
  // The deadline is fixed once, and done is checked about every 5 ms. On timeout it just returns,
  // so the caller's own expectation reports the failure.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done() && std::chrono::steady_clock::now() < end) Pump(5);
}

TEST_F(Win32Timers, WithoutAProcedureTheWindowGetsWmTimer) {
  HWND w = MakeWindow();
  Log().clear();
  EXPECT_EQ(SetTimer(w, 64, 20, nullptr), 64u);
  // Ticks come only from the message loop, so none arrive before the first pump.
  EXPECT_TRUE(Find(w, WM_TIMER).empty());  // nothing before the loop runs
  // Two ticks show that the timer repeats and does not fire just once.
  PumpUntil([&] { return Find(w, WM_TIMER).size() >= 2; });
  const std::vector<Recorded> seen = Find(w, WM_TIMER);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0].wParam, 64u);
  // lParam is 0 because no procedure was given.
  EXPECT_EQ(seen[0].lParam, 0);
  EXPECT_TRUE(KillTimer(w, 64));
}

TEST_F(Win32Timers, WithAProcedureOnlyTheProcedureIsCalled) {
  HWND w = MakeWindow();
  ticks.clear();
  Log().clear();
  EXPECT_EQ(SetTimer(w, 7, 15, RecordTick), 7u);
  PumpUntil([] { return !ticks.empty(); });
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks[0].window, w);
  EXPECT_EQ(ticks[0].message, WM_TIMER);
  EXPECT_EQ(ticks[0].id, 7u);
  // With a procedure, the window's own procedure never sees WM_TIMER.
  EXPECT_TRUE(Find(w, WM_TIMER).empty());
}

TEST_F(Win32Timers, TheSameIdRestartsTheTimer) {
  HWND w = MakeWindow();
  ticks.clear();
  SetTimer(w, 1, 10, RecordTick);
  // A 10 ms period would tick about fifteen times in the 150 ms pump; the new 5000 ms period gives
  // none.
  EXPECT_EQ(SetTimer(w, 1, 5000, RecordTick), 1u);  // the short period is gone
  Pump(150);
  EXPECT_TRUE(ticks.empty());
  // Restarting also replaces the procedure.
  Log().clear();
  // Same id with a null procedure: ticks now reach the window as WM_TIMER, and RecordTick stays
  // silent.
  SetTimer(w, 1, 10, nullptr);
  PumpUntil([&] { return !Find(w, WM_TIMER).empty(); });
  EXPECT_FALSE(Find(w, WM_TIMER).empty());
  EXPECT_TRUE(ticks.empty());
}

TEST_F(Win32Timers, DifferentWindowsHaveTheirOwnIds) {
  HWND a = MakeWindow();
  HWND b = MakeWindow();
  ticks.clear();
  SetTimer(a, 64, 10, RecordTick);
  SetTimer(b, 64, 10, RecordTick);
  KillTimer(a, 64);
  ticks.clear();
  PumpUntil([] { return ticks.size() >= 2; });
  ASSERT_FALSE(ticks.empty());
  // a's timer is gone, so each tick must be b's even though both used id 64.
  for (const Tick& t : ticks) EXPECT_EQ(t.window, b);
}

TEST_F(Win32Timers, KillTimer) {
  HWND w = MakeWindow();
  ticks.clear();
  SetTimer(w, 3, 10, RecordTick);
  EXPECT_TRUE(KillTimer(w, 3));
  SetLastError(0);
  // Killing it a second time fails with ERROR_INVALID_PARAMETER. Id 99 was never set, so it fails
  // too.
  EXPECT_FALSE(KillTimer(w, 3));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(KillTimer(w, 99));
  // 60 ms is six 10 ms periods, which would have ticked had the kill not worked.
  Pump(60);
  EXPECT_TRUE(ticks.empty());
}

TEST_F(Win32Timers, TimersDieWithTheirWindow) {
  HWND w = MakeWindow();
  ticks.clear();
  SetTimer(w, 64, 10, RecordTick);
  DestroyWindow(w);
  // The timer went with the window, so killing it now fails.
  EXPECT_FALSE(KillTimer(w, 64));
  Pump(60);
  EXPECT_TRUE(ticks.empty());
}

TEST_F(Win32Timers, BadWindows) {
  HWND w = MakeWindow();
  DestroyWindow(w);
  // A destroyed window takes no timer, so the returned id is 0.
  EXPECT_EQ(SetTimer(w, 1, 10, RecordTick), 0u);
}

TEST_F(Win32Timers, ATickNeverInterruptsARunningHandler) {
  HWND w = MakeWindow();
  int during = -1;
  // The handler busy-waits 80 ms without pumping and counts WM_TIMER arrivals while it runs.
  SetHook([&](HWND self, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_USER) {
      const std::size_t before = Find(self, WM_TIMER).size();
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(80);
      while (std::chrono::steady_clock::now() < end) {
      }  // busy, without processing events
      during = int(Find(self, WM_TIMER).size() - before);
      return LRESULT(0);
    }
    return std::nullopt;
  });
  SetTimer(w, 9, 10, nullptr);
  // Sent to a window of this thread, so the procedure runs inside this call.
  SendMessageA(w, WM_USER, 0, 0);
  // 80 ms covers eight 10 ms periods, yet no tick arrived during the handler.
  EXPECT_EQ(during, 0);
  const std::size_t afterHandler = Find(w, WM_TIMER).size();
  Pump();
  // A late timer ticks once, not once for every period missed.
  EXPECT_LE(Find(w, WM_TIMER).size() - afterHandler, 1u);
  KillTimer(w, 9);
}

TEST_F(Win32Timers, AProcedureMayDestroyItsWindow) {
  HWND w = MakeWindow();
  static int calls;
  calls = 0;
  // The lambda captures nothing so it converts to a timer procedure; that is why calls is a
  // static.
  SetTimer(w, 2, 10, [](HWND self, UINT, UINT_PTR, DWORD) {
    ++calls;
    DestroyWindow(self);
  });
  PumpUntil([] { return calls > 0; });
  // The extra 50 ms shows that no second tick follows once the window is gone.
  Pump(50);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(Win32Timers, AZeroPeriodStillTicks) {
  HWND w = MakeWindow();
  ticks.clear();
  SetTimer(w, 5, 0, RecordTick);  // the shortest period there is
  PumpUntil([] { return !ticks.empty(); });
  EXPECT_FALSE(ticks.empty());
  KillTimer(w, 5);
}

TEST_F(Win32Timers, TimersOfNoWindowGetAnIdOfTheirOwn) {
  ticks.clear();
  // With no window, the id asked for names no existing timer, so each call returns a fresh id.
  const UINT_PTR first = SetTimer(nullptr, 1000, 10, RecordTick);
  const UINT_PTR second = SetTimer(nullptr, 1000, 10, RecordTick);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);  // the id asked for is not one of them, so it is ignored
  // Passing an id that names an existing timer restarts that timer.
  EXPECT_EQ(SetTimer(nullptr, first, 10, RecordTick), first);  // it names one: restarted
  PumpUntil([] { return !ticks.empty(); });
  ASSERT_FALSE(ticks.empty());
  // Ticks of a timer with no window carry a null window.
  EXPECT_EQ(ticks[0].window, nullptr);
  EXPECT_TRUE(KillTimer(nullptr, first));
  EXPECT_TRUE(KillTimer(nullptr, second));
}

}  // namespace
}  // namespace win32test
