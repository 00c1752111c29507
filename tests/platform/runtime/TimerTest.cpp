// Window timers of a form: starting, restarting with the first tick one period later, stopping,
// the order of ticks, a chain of timers that arm each other, and timers dying with the window.
#include <string>
#include <vector>

#include "platform/win32/Kernel.h"
#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

// Each tick appends its timer's name and its GetTickCount time at the same index, so names[i] and
// times[i] describe the same tick; tests read the order from names and the timing from times.
struct Ticks {
  std::vector<std::string> names;
  std::vector<win32::DWORD> times;
};

// Three timers, timer1 to timer3, each bound to record into ticks. Only timer1 gets a period
// (firstPeriod), and the default 0 leaves all three stopped until a test sets one. The bindings
// hold ticks by reference, so ticks must outlive the loaded window.
FormSpec TimerForm(Ticks& ticks, int firstPeriod = 0) {
  FormSpec form = SmallForm();
  for (const char* name : {"timer1", "timer2", "timer3"}) {
    ControlSpec timer;
    timer.name = name;
    timer.kind = ControlKind::Timer;
    form.controls.push_back(timer);
    // name points at a string literal, so the captured pointer stays valid after the loop ends.
    form.bindings.push_back({Event::TimerTick, name, [&ticks, name](Window&) {
                               ticks.names.push_back(name);
                               ticks.times.push_back(win32::GetTickCount());
                             }});
  }
  // controls[0] is timer1, the first name pushed in the loop.
  form.controls[0].period = firstPeriod;
  return form;
}

class TimerTest : public RuntimeTest {};

TEST_F(TimerTest, PeriodFromTheFormStartsTheTimer) {
  Ticks ticks;
  LoadedWindow window(TimerForm(ticks, 20));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Get("timer1").Period(), 20);
  EXPECT_TRUE(driver::WaitUntil([&] { return ticks.names.size() >= 3; }, 3000));
  // Only timer1 has a period here, so the first recorded tick must be its own.
  EXPECT_EQ(ticks.names[0], "timer1");
}

TEST_F(TimerTest, ZeroStopsTheTimer) {
  Ticks ticks;
  LoadedWindow window(TimerForm(ticks));
  ASSERT_TRUE(window);
  // Every period is 0, so 60 ms of event processing must record no tick.
  driver::ProcessEvents(60);
  EXPECT_TRUE(ticks.names.empty());
  window->Get("timer1").SetPeriod(10);
  ASSERT_TRUE(driver::WaitUntil([&] { return !ticks.names.empty(); }, 3000));
  window->Get("timer1").SetPeriod(0);
  EXPECT_EQ(window->Get("timer1").Period(), 0);
  const std::size_t seen = ticks.names.size();
  driver::ProcessEvents(80);
  EXPECT_EQ(ticks.names.size(), seen);
  // A negative period reads back as 0 and stops the timer as zero does.
  window->Get("timer1").SetPeriod(-5);
  EXPECT_EQ(window->Get("timer1").Period(), 0);
}

TEST_F(TimerTest, SettingThePeriodAgainRestartsIt) {
  Ticks ticks;
  LoadedWindow window(TimerForm(ticks));
  ASSERT_TRUE(window);
  Control& timer = window->Get("timer1");
  timer.SetPeriod(150);
  driver::ProcessEvents(100);
  const win32::DWORD restart = win32::GetTickCount();
  // This comes 100 ms into the first 150 ms period. Without a restart, the next tick would follow
  // about 50 ms later. A gap of at least 140 ms from here shows the restart and leaves 10 ms of
  // slack.
  timer.SetPeriod(150);  // the first tick is one whole period after this
  ASSERT_TRUE(driver::WaitUntil([&] { return !ticks.times.empty(); }, 3000));
  EXPECT_GE(ticks.times[0] - restart, 140u);
}

TEST_F(TimerTest, ShorterPeriodTicksFirstAndAChainArmsEachOther) {
  Ticks ticks;
  FormSpec form = TimerForm(ticks);
  // timer2 arms timer3 and stops itself, as a chain of frame timers does.
  form.bindings.push_back({Event::TimerTick, "timer2", [](Window& window) {
                             // timer2 arms timer3 and then stops itself, so timer2 ticks exactly
                             // once.
                             window.Get("timer3").SetPeriod(20);
                             window.Get("timer2").SetPeriod(0);
                           }});
  form.bindings.push_back(
      {Event::TimerTick, "timer3", [](Window& window) { window.Get("timer3").SetPeriod(0); }});
  form.bindings.push_back(
      {Event::TimerTick, "timer1", [](Window& window) { window.Get("timer1").SetPeriod(0); }});
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  // Expected order: timer2 at about 20 ms, then timer3 about 20 ms after that, then timer1 at
  // about 80 ms. Each timer stops itself on its tick.
  window->Get("timer2").SetPeriod(20);
  window->Get("timer1").SetPeriod(80);
  ASSERT_TRUE(driver::WaitUntil([&] { return ticks.names.size() >= 3; }, 3000));
  // Once three ticks are in, a further 150 ms must add none, because every timer has stopped
  // itself.
  driver::ProcessEvents(150);
  EXPECT_EQ(ticks.names, (std::vector<std::string>{"timer2", "timer3", "timer1"}));
}

TEST_F(TimerTest, TimersDieWithTheirWindow) {
  Ticks ticks;
  {
    LoadedWindow window(TimerForm(ticks, 10));
    ASSERT_TRUE(window);
  }
  // Counted after the window is destroyed: any tick recorded while it lived is excluded, and none
  // may follow.
  const std::size_t seen = ticks.names.size();
  driver::ProcessEvents(60);
  EXPECT_EQ(ticks.names.size(), seen);
}

}  // namespace
}  // namespace runtime::test
