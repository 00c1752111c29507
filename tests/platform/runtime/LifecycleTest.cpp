// The window set: loading from a handler, destruction deferred until the handler has returned,
// the last-window rule and the exit routine run once on every path of RunFirstWindow, close
// requests and Esc.
#include <string>
#include <vector>

#include "platform/win32/Window.h"
#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

// Counts calls to CountExit; SetUp sets it back to zero, so each test's expected count starts from
// nothing.
int g_exitRuns = 0;  // the exit routine is a plain function, as the tool's is
void CountExit() {
  ++g_exitRuns;
}

// The caption equals the name, so the Created test can read "button1" back through GetText to show
// that the controls exist.
ControlSpec Button(const char* name) {
  ControlSpec button;
  button.name = name;
  button.kind = ControlKind::PushButton;
  button.width = 80;
  button.height = 24;
  button.text = name;
  return button;
}

// Period is the tick interval handed to the timer; the hand-over test sets it to 0 inside its own
// handler, so no later tick loads a further window.
ControlSpec TimerOf(const char* name, int period) {
  ControlSpec timer;
  timer.name = name;
  timer.kind = ControlKind::Timer;
  timer.period = period;
  return timer;
}

class LifecycleTest : public RuntimeTest {
 protected:
  // Each test starts with a zero count and CountExit registered. TearDown clears the registration,
  // so a test that never reaches RunFirstWindow leaves nothing registered for the next one.
  void SetUp() override {
    RuntimeTest::SetUp();
    g_exitRuns = 0;
    SetExitRoutine(CountExit);
  }
  void TearDown() override { SetExitRoutine(nullptr); }
};

// The Created handler runs inside LoadedWindow's construction, after every control exists and
// after the window has joined the set. Processing events afterwards must not run it again, so seen
// stays at two entries.
TEST_F(LifecycleTest, CreatedRunsOnceWithEveryControlBeforeLoadReturns) {
  std::vector<std::string> seen;
  FormSpec form = SmallForm();
  form.controls = {Button("button1")};
  form.bindings = {{Event::Created, "", [&seen](Window& window) {
                      seen.push_back("created " + window.Get("button1").GetText());
                      seen.push_back(WindowOf(window.Handle()) == &window ? "in set"
                                                                          : "not in set");
                    }}};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  EXPECT_EQ(seen, (std::vector<std::string>{"created button1", "in set"}));
  EXPECT_TRUE(window->Visible());
  driver::ProcessEvents(10);
  EXPECT_EQ(seen.size(), 2u);
}

// Inside a handler, RequestDestroy leaves the window alive and in the set until the handler
// returns. The real destruction comes later, so the check polls for up to 2000 ms.
TEST_F(LifecycleTest, DestructionRequestedInAHandlerWaitsForItsReturn) {
  std::vector<std::string> seen;
  FormSpec form = SmallForm();
  form.controls = {Button("button1")};
  form.bindings = {{Event::Clicked, "button1", [&seen](Window& window) {
                      window.RequestDestroy();
                      seen.push_back(win32::IsWindow(window.Handle()) ? "still a window" : "gone");
                      seen.push_back(WindowOf(window.Handle()) != nullptr ? "in set" : "out");
                    }}};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  driver::Click(*window, "button1");
  EXPECT_EQ(seen, (std::vector<std::string>{"still a window", "in set"}));
  EXPECT_TRUE(driver::WaitUntil([&] { return !win32::IsWindow(window.handle()); }, 2000));
  EXPECT_EQ(WindowOf(window.handle()), nullptr);
}

// Outside any handler the request is queued as well: right after the call the window still exists.
TEST_F(LifecycleTest, DestructionRequestedOutsideAHandlerIsQueued) {
  LoadedWindow window(SmallForm());
  ASSERT_TRUE(window);
  window->RequestDestroy();
  EXPECT_TRUE(win32::IsWindow(window.handle()));
  EXPECT_TRUE(driver::WaitUntil([&] { return WindowOf(window.handle()) == nullptr; }, 2000));
  EXPECT_FALSE(win32::IsWindow(window.handle()));
}

// A window loaded from a handler comes back visible and has no owner, so it does not depend on the
// window that loaded it. DestroyNow takes it out of the set at once.
TEST_F(LifecycleTest, LoadWindowFromAHandlerGivesAShownWindow) {
  win32::HWND second = nullptr;
  FormSpec form = SmallForm();
  form.controls = {Button("button1")};
  form.bindings = {{Event::Clicked, "button1", [&second](Window&) {
                      FormSpec other = SmallForm(200, 100);
                      other.caption = "第二个窗口";
                      Window* loaded = LoadWindow(other);
                      second = loaded != nullptr ? loaded->Handle() : nullptr;
                    }}};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  driver::Click(*window, "button1");
  ASSERT_NE(second, nullptr);
  ASSERT_NE(WindowOf(second), nullptr);
  EXPECT_TRUE(WindowOf(second)->Visible());
  EXPECT_EQ(win32::GetWindow(second, win32::GW_OWNER), nullptr);
  driver::DestroyNow(second);
  EXPECT_EQ(WindowOf(second), nullptr);
}

// A first window that ends itself while it is being created still lets RunFirstWindow return 0,
// and the exit routine runs exactly once.
TEST_F(LifecycleTest, FirstWindowDestroyedByItsCreatedHandlerEndsTheLoopWithZero) {
  FormSpec form = SmallForm();
  form.bindings = {{Event::Created, "", [](Window& window) { window.RequestDestroy(); }}};
  EXPECT_EQ(RunFirstWindow(form), 0);
  EXPECT_EQ(g_exitRuns, 1);
}

TEST_F(LifecycleTest, LoopRunsUntilTheLastWindowIsGone) {
  // The first window hands over to a second one before asking for its own end, as a
  // start-up window does; the second one ends itself from a timer.
  std::vector<std::string> seen;
  FormSpec second = SmallForm(200, 100);
  second.controls = {TimerOf("timer1", 30)};
  second.bindings = {{Event::TimerTick, "timer1", [&seen](Window& window) {
                        seen.push_back("second ends");
                        window.RequestDestroy();
                      }}};
  FormSpec first = SmallForm();
  first.controls = {TimerOf("timer1", 20)};
  first.bindings = {{Event::TimerTick, "timer1", [&seen, second](Window& window) {
                       window.Get("timer1").SetPeriod(0);
                       seen.push_back("hand over");
                       LoadWindow(second);
                       window.RequestDestroy();
                     }}};
  // The loop outlives the first window because the second one is still in the set. The order in
  // seen shows that the second window's tick ran before the loop ended.
  EXPECT_EQ(RunFirstWindow(first), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"hand over", "second ends"}));
  EXPECT_EQ(g_exitRuns, 1);
}

TEST_F(LifecycleTest, ClosingTheFirstWindowEndsTheLoop) {
  FormSpec form = SmallForm();
  form.controls = {TimerOf("timer1", 20)};
  form.bindings = {{Event::TimerTick, "timer1", [](Window& window) {
                      // The close is posted rather than sent, so the window closes only after the
                      // timer handler has returned.
                      win32::PostMessageA(window.Handle(), win32::WM_CLOSE, 0, 0);
                    }}};
  EXPECT_EQ(RunFirstWindow(form), 0);
  EXPECT_EQ(g_exitRuns, 1);
}

// The label names a parent group that does not exist, so the window cannot be built.
// RunFirstWindow reports this with an exclamation message box, which the driver answers, returns
// -1 and still runs the exit routine.
TEST_F(LifecycleTest, AFirstWindowThatCannotBeMadeIsReported) {
  FormSpec form = SmallForm();
  ControlSpec orphan;
  orphan.name = "label1";
  orphan.kind = ControlKind::Label;
  orphan.parent = "no such group";
  form.controls = {orphan};
  auto message = driver::AnswerNextMessageBox();
  EXPECT_EQ(RunFirstWindow(form), -1);
  EXPECT_TRUE(message->Shown());
  EXPECT_TRUE(message->Exclamation());
  EXPECT_FALSE(message->Text().empty());
  EXPECT_EQ(g_exitRuns, 1);
}

// A registration is used up by the first run, so the second run leaves the count at 1. Registering
// again makes the third run count, which gives 2.
TEST_F(LifecycleTest, ExitRoutineRunsOnceForEachRegistration) {
  FormSpec form = SmallForm();
  form.bindings = {{Event::Created, "", [](Window& window) { window.RequestDestroy(); }}};
  EXPECT_EQ(RunFirstWindow(form), 0);
  EXPECT_EQ(RunFirstWindow(form), 0);
  EXPECT_EQ(g_exitRuns, 1);
  SetExitRoutine(CountExit);
  EXPECT_EQ(RunFirstWindow(form), 0);
  EXPECT_EQ(g_exitRuns, 2);
}

TEST_F(LifecycleTest, EscClosesTheWindowFromAnyOfItsControls) {
  for (const char* target : {"button1", ""}) {
    SCOPED_TRACE(target);
    FormSpec form = SmallForm();
    form.controls = {Button("button1")};
    LoadedWindow window(form);
    ASSERT_TRUE(window);
    // The window is checked straight after the key press with no waiting, so Esc destroys it at
    // once, both from the button and with the empty target.
    driver::PressEscape(*window, target);
    EXPECT_FALSE(win32::IsWindow(window.handle()));
    EXPECT_EQ(WindowOf(window.handle()), nullptr);
  }
}

TEST_F(LifecycleTest, EscDoesNothingWhenTheFormSaysSo) {
  FormSpec form = SmallForm();
  form.escCloses = false;
  form.controls = {Button("button1")};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  driver::PressEscape(*window, "button1");
  EXPECT_TRUE(win32::IsWindow(window.handle()));
}

TEST_F(LifecycleTest, CloseRequestDestroysTheWindow) {
  LoadedWindow window(SmallForm());
  ASSERT_TRUE(window);
  // SendMessageA delivers the close before it returns, so the window is already destroyed and out
  // of the set, unlike after RequestDestroy.
  win32::SendMessageA(window.handle(), win32::WM_CLOSE, 0, 0);
  EXPECT_FALSE(win32::IsWindow(window.handle()));
  EXPECT_EQ(WindowOf(window.handle()), nullptr);
}

}  // namespace
}  // namespace runtime::test
