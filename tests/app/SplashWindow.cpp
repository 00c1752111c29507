// The splash as the tool's first window, with the real kit and frames: it stands centred on the
// screen, each frame timer shows its frame once and in order, the last one hands over to the
// main window while both exist, Esc ends the tool before the hand-over, and the trim timer dies
// with the splash. Each test runs the message loop to its end, so each runs in a process of its
// own (one CTest test each).
#include "app/SplashWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "assets/Assets.h"
#include "platform/runtime/Runtime.h"
#include "platform/win32/Window.h"
#include "tests/app/ToolWindows.h"
#include "tests/support/driver/Driver.h"
#include "uikit/Kit.h"
#include "uikit/KitState.h"

namespace {

int exitRoutineRuns = 0;
void CountingExit() {
  ++exitRoutineRuns;
  uikit::KitExit();
}

// What the wrapped handlers saw while the loop ran.
struct SplashRun {
  win32::HWND splash{nullptr};
  win32::RECT placeAtFirstFrame{};  // the splash's rectangle when its first frame is on screen
  std::vector<int> frames;          // frame timers in the order they ticked
  std::vector<std::chrono::steady_clock::time_point> ticks;  // when each frame's tick began
  // Frames (by number) that were not on screen when their tick handler returned, that the
  // splash's own painting showed through, and that were not decoded before their tick began.
  std::vector<int> framesNotShown;
  std::vector<int> framesPaintedOver;
  std::vector<int> framesNotAhead;
  bool nothingAheadAfterHandOver{false};
  bool handedOver{false};
  bool bothWindowsAtHandOver{false};
  int trimTicks{0};
  int trimTicksAfterHandOver{0};
};

// What a system's timer may take off a period: Windows counts timer periods in its clock's
// ticks of 15.6 ms.
constexpr int kTimerGranularity = 16;

int FrameOf(const std::string& timer) {
  const std::string prefix = "时钟";
  if (timer.rfind(prefix, 0) != 0) return 0;
  return std::stoi(timer.substr(prefix.size()));
}

// Whether each frame's tick also reads what the splash shows (a read of the screen on some
// systems, slow enough to stretch the frames' timing).
enum class ReadPictures { No, Yes };

// The splash form with every handler wrapped to record what happens; `onFrame` runs after the
// real handler of each frame timer.
runtime::FormSpec ObservedSplash(SplashRun& run, ReadPictures pictures,
                                 std::function<void(runtime::Window&, int)> onFrame) {
  runtime::FormSpec form = app::SplashWindowForm();
  for (runtime::Binding& binding : form.bindings) {
    runtime::Handler real = binding.handler;
    if (binding.event == runtime::Event::Created) {
      binding.handler = [&run, real](runtime::Window& w) {
        run.splash = w.Handle();
        real(w);
      };
    } else if (binding.source == "时钟36") {
      binding.handler = [&run, real](runtime::Window& w) {
        ++run.trimTicks;
        if (run.handedOver) ++run.trimTicksAfterHandOver;
        real(w);
      };
    } else if (const int frame = FrameOf(binding.source); frame >= 1 && frame <= 35) {
      binding.handler = [&run, real, frame, pictures, onFrame](runtime::Window& w) {
        const win32::HWND splash = w.Handle();
        run.frames.push_back(frame);
        run.ticks.push_back(std::chrono::steady_clock::now());
        if (uikit::Kit().prepared.image == nullptr ||
            uikit::Kit().prepared.data != assets::SplashFrame(frame).data()) {
          run.framesNotAhead.push_back(frame);
        }
        real(w);
        if (frame == 1) win32::GetWindowRect(splash, &run.placeAtFirstFrame);
        if (pictures == ReadPictures::Yes) {
          if (!app::test::ShowsPicture(splash, assets::SplashFrame(frame))) {
            run.framesNotShown.push_back(frame);
          }
          if (!app::test::OwnPaintingStaysHidden(splash)) run.framesPaintedOver.push_back(frame);
        }
        if (frame == 35) {
          run.nothingAheadAfterHandOver = uikit::Kit().prepared.image == nullptr;
          run.handedOver = true;
          run.bothWindowsAtHandOver =
              runtime::WindowOf(splash) != nullptr && app::test::ToolWindows().size() == 2;
        }
        if (runtime::WindowOf(splash) != nullptr && onFrame)
          onFrame(*runtime::WindowOf(splash), frame);
      };
    }
  }
  return form;
}

int RunTool(const runtime::FormSpec& splash) {
  return app::RunWith(splash, CountingExit);
}

TEST(SplashWindowTest, ShowsEachFrameOnceInOrderThenHandsOverToTheMainWindow) {
  SplashRun run;
  const int code = RunTool(ObservedSplash(run, ReadPictures::Yes, [&](runtime::Window&, int frame) {
    if (frame == 35) app::test::CloseOtherWindowsLater(run.splash, 300);
  }));

  // 495 x 331, centred on the primary screen by integer division.
  const int left = (win32::GetSystemMetrics(win32::SM_CXSCREEN) - 495) / 2;
  const int top = (win32::GetSystemMetrics(win32::SM_CYSCREEN) - 331) / 2;
  EXPECT_EQ(run.placeAtFirstFrame.left, left);
  EXPECT_EQ(run.placeAtFirstFrame.top, top);
  EXPECT_EQ(run.placeAtFirstFrame.right, left + 495);
  EXPECT_EQ(run.placeAtFirstFrame.bottom, top + 331);
  std::vector<int> inOrder;
  for (int frame = 1; frame <= 35; ++frame) inOrder.push_back(frame);
  EXPECT_EQ(run.frames, inOrder);
  // Each frame's timer is started by the tick before with 50 ms: the decoding and the reads
  // add to the spacing, only the timer's granularity takes from it.
  ASSERT_EQ(run.ticks.size(), 35u);
  for (std::size_t i = 1; i < run.ticks.size(); ++i) {
    const auto spacing =
        std::chrono::duration_cast<std::chrono::milliseconds>(run.ticks[i] - run.ticks[i - 1]);
    EXPECT_GE(spacing.count(), 50 - kTimerGranularity) << "before frame " << i + 1;
  }
  EXPECT_EQ(run.framesNotShown, std::vector<int>{})
      << "every frame is on screen when its tick handler goes on";
  EXPECT_EQ(run.framesPaintedOver, std::vector<int>{})
      << "the splash shows only the presented picture, none of its own background";
  EXPECT_EQ(run.framesNotAhead, std::vector<int>{})
      << "each frame is decoded while the timer before it runs, so its tick only shows it";
  EXPECT_TRUE(run.nothingAheadAfterHandOver);
  EXPECT_TRUE(run.bothWindowsAtHandOver)
      << "the main window is loaded before the splash goes, so the tool does not end";
  EXPECT_FALSE(win32::IsWindow(run.splash));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(exitRoutineRuns, 1);
}

TEST(SplashWindowTest, EscOnTheSplashEndsTheToolBeforeTheMainWindowOpens) {
  SplashRun run;
  const int code =
      RunTool(ObservedSplash(run, ReadPictures::No, [&](runtime::Window& splash, int frame) {
        if (frame == 3) runtime::driver::PressEscape(splash, "");
      }));
  EXPECT_EQ(run.frames, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(run.handedOver);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(exitRoutineRuns, 1);
}

TEST(SplashWindowTest, TheTrimTimerTicksWhileTheSplashIsUpAndNeverAfter) {
  SplashRun run;
  const int code = RunTool(ObservedSplash(run, ReadPictures::No, [&](runtime::Window&, int frame) {
    // Long enough after the hand-over for two more trims, had the timer outlived the splash.
    if (frame == 35) app::test::CloseOtherWindowsLater(run.splash, 2200);
  }));
  EXPECT_GE(run.trimTicks, 1);
  EXPECT_LE(run.trimTicks, 2);
  EXPECT_EQ(run.trimTicksAfterHandOver, 0);
  EXPECT_EQ(code, 0);
}

}  // namespace
