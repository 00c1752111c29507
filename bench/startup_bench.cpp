// The tool's start as a person sees it: the time from process start (and from this program's
// entry, which leaves out the loading of the program and its libraries) to the main window being
// shown, the time each splash timer tick takes (decode, compose and present of a frame), and the
// resident memory around the working-set trim. Runs the real start-up on Qt's offscreen platform
// (or the one QT_QPA_PLATFORM names), closes the main window once it is up and prints the figures.
#include <QApplication>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/Startup.h"
#include "bench/ProcessStatus.h"
#include "bench/Timing.h"
#include "platform/win32/Window.h"
#include "platform/win32/internal/Peer.h"

namespace {

using bench::Median;

double NowMs(clockid_t clock = CLOCK_MONOTONIC) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Milliseconds from the process's start (as the kernel counts it, 10 ms steps) to now.
double SinceProcessStartMs() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: start time in clock ticks
  const double startSeconds = std::stod(field) / double(sysconf(_SC_CLK_TCK));
  std::ifstream uptime("/proc/uptime");
  double up = 0;
  uptime >> up;
  return (up - startSeconds) * 1e3;
}

// Times every timer tick the tool handles and notices the main window's first show.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Timer) {
      const long before = bench::ResidentKilobytes();
      const double start = NowMs();
      const double cpuStart = NowMs(CLOCK_THREAD_CPUTIME_ID);
      const bool result = QApplication::notify(receiver, event);
      const double cpu = NowMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
      const double took = NowMs() - start;
      const long after = bench::ResidentKilobytes();
      if (took > 0.5) {
        if (ticks.empty()) firstTickMs = SinceProcessStartMs() - took;
        ticks.push_back(took);
        tickCpu.push_back(cpu);
        tickStarts.push_back(start);
        if (mainShownMs >= 0 && handOver < 0) handOver = static_cast<int>(ticks.size()) - 1;
      }
      if (before - after > biggestDrop) {
        biggestDrop = before - after;
        trimTick = took > 0.5 ? static_cast<int>(ticks.size()) - 1 : -1;
        rssBeforeTrim = before;
        rssAfterTrim = after;
      }
      return result;
    }
    if (event->type() == QEvent::Show && mainShownMs < 0) {
      auto* widget = qobject_cast<QWidget*>(receiver);
      if (widget != nullptr && widget->isWindow() &&
          widget->windowTitle().startsWith(QString::fromUtf8("蛇牙工坊"))) {
        mainShownMs = SinceProcessStartMs();
        mainAfterEntryMs = NowMs() - entryMs;
        QTimer::singleShot(300, [widget] {
          win32::HWND window = win32::internal::WindowOfPeer(widget);
          if (window != nullptr) win32::PostMessageA(window, win32::WM_CLOSE, 0, 0);
        });
      }
    }
    return QApplication::notify(receiver, event);
  }

  std::vector<double> ticks;
  std::vector<double> tickCpu;     // the same ticks by the thread's CPU time
  std::vector<double> tickStarts;  // monotonic clock at each tick's start
  int handOver{-1};                // the tick that showed the main window
  int trimTick{-1};                // the working-set trim's tick, when it is among them
  double mainShownMs{-1};
  double entryMs{0};  // monotonic clock at the program's entry
  double mainAfterEntryMs{-1};
  double firstTickMs{-1};
  long biggestDrop{0};
  long rssBeforeTrim{0};
  long rssAfterTrim{0};
};

// One start of the tool, measured; prints its figures and a last line "figures <shown> <worst
// tick> <hand-over tick> <first tick to hand-over> <ticks before it> <shown after the entry>" for
// the runs' medians.
int RunOnce(int argc, char** argv, double entryMs) {
  TimedApplication application(argc, argv);
  application.entryMs = entryMs;
  const int code = app::Run();

  std::vector<double> ticks = application.ticks;
  std::sort(ticks.begin(), ticks.end());
  const double median = ticks.empty() ? 0 : ticks[ticks.size() / 2];
  const double worst = ticks.empty() ? 0 : ticks.back();
  std::vector<double> cpu = application.tickCpu;
  std::sort(cpu.begin(), cpu.end());
  std::printf("main window shown      %8.1f ms after process start (goal <= 1850 ms)\n",
              application.mainShownMs);
  std::printf("main window shown      %8.1f ms after the program's entry\n",
              application.mainAfterEntryMs);
  std::printf("first frame tick       %8.1f ms after process start (10 ms after the splash)\n",
              application.firstTickMs);
  std::printf("timer ticks over 0.5 ms: %zu, median %.2f ms, max %.2f ms (goal: none over 10 ms)\n",
              ticks.size(), median, worst);
  std::printf("the same ticks by CPU time: median %.2f ms, max %.2f ms\n",
              cpu.empty() ? 0 : cpu[cpu.size() / 2], cpu.empty() ? 0 : cpu.back());
  std::printf("resident memory around the trim: %ld kB before, %ld kB after (-%ld kB)\n",
              application.rssBeforeTrim, application.rssAfterTrim, application.biggestDrop);
  double handOver = 0;
  double chain = 0;
  double own = 0;
  if (application.handOver > 0) {
    // The chain is the timers' periods, plus the part of each tick before it arms the next
    // timer, plus how late the event loop delivers each timer.
    const auto last = static_cast<std::size_t>(application.handOver);
    chain = application.tickStarts[last] - application.tickStarts[0];
    for (std::size_t i = 0; i < last; ++i) {
      if (static_cast<int>(i) != application.trimTick) own += application.ticks[i];
    }
    const double periods = 50.0 * 34;  // 35 frames, 50 ms apart
    std::printf(
        "first tick to hand-over: %8.1f ms = %.0f ms of timer periods + %.1f ms more (the %.1f ms "
        "of the ticks before it, as far as they come before arming the next timer, and timer "
        "delivery)\n",
        chain, periods, chain - periods, own);
    handOver = application.ticks[last];
    std::printf("hand-over tick (last frame, main window built and shown): %.2f ms (CPU %.2f ms)\n",
                handOver, application.tickCpu[last]);
  }
  std::printf("exit code %d\n", code);
  std::printf("figures %.1f %.2f %.2f %.1f %.1f %.1f\n", application.mainShownMs, worst, handOver,
              chain, own, application.mainAfterEntryMs);
  return code;
}

// The frame chain on a bare Qt event loop: the same 34 timers of 50 ms, each armed at the end of
// a tick that is busy for `busy` ms (0: the floor of the timers alone). Returns the first tick to
// the last one.
class BareChain : public QObject {
 public:
  explicit BareChain(double busy) : busy_(busy) { startTimer(10, Qt::PreciseTimer); }
  double Chain() const { return last_ - first_; }

 protected:
  void timerEvent(QTimerEvent* event) override {
    killTimer(event->timerId());
    const double now = NowMs();
    if (ticks_ == 0) first_ = now;
    last_ = now;
    if (++ticks_ == 35) {
      QCoreApplication::quit();
      return;
    }
    while (NowMs() - now < busy_) {
    }
    startTimer(50, Qt::PreciseTimer);
  }

 private:
  double busy_;
  int ticks_{0};
  double first_{0};
  double last_{0};
};

double BareChainMs(int argc, char** argv, double busy) {
  QCoreApplication application(argc, argv);
  BareChain chain(busy);
  QCoreApplication::exec();
  return chain.Chain();
}

}  // namespace

// Usage: startup_bench [runs] (3 unless given). Each run is a fresh process, since the time is
// counted from the process's start; the medians over the runs follow their figures.
int main(int argc, char** argv) {
  const double entryMs = NowMs();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (std::getenv("STARTUP_BENCH_ONE_RUN") != nullptr) return RunOnce(argc, argv, entryMs);

  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  setenv("STARTUP_BENCH_ONE_RUN", "1", 1);
  std::error_code error;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return 1;
  std::vector<double> shown;
  std::vector<double> worst;
  std::vector<double> handOver;
  std::vector<double> chains;
  std::vector<double> own;
  std::vector<double> afterEntry;
  for (int run = 1; run <= runs; ++run) {
    std::printf("run %d of %d\n", run, runs);
    std::fflush(stdout);
    FILE* child = popen(("'" + self + "' 2>/dev/null").c_str(), "r");
    if (child == nullptr) return 1;
    char line[512];
    while (std::fgets(line, sizeof line, child) != nullptr) {
      double a = 0;
      double b = 0;
      double c = 0;
      double d = 0;
      double e = 0;
      double f = 0;
      if (std::sscanf(line, "figures %lf %lf %lf %lf %lf %lf", &a, &b, &c, &d, &e, &f) == 6) {
        afterEntry.push_back(f);
        shown.push_back(a);
        worst.push_back(b);
        handOver.push_back(c);
        chains.push_back(d);
        own.push_back(e);
      } else {
        std::printf("  %s", line);
      }
    }
    if (pclose(child) != 0) return 1;
  }
  std::printf(
      "median of %d runs: main window shown %.1f ms after process start (goal <= 1850 ms), "
      "slowest tick %.2f ms (goal <= 10 ms), hand-over tick %.2f ms\n",
      runs, Median(shown), Median(worst), Median(handOver));
  std::printf("median of %d runs: main window shown %.1f ms after the program's entry\n", runs,
              Median(afterEntry));
  const double busy = Median(own) / 34;
  const double bare = BareChainMs(argc, argv, 0);
  const double bareBusy = BareChainMs(argc, argv, busy);
  std::printf(
      "the frame chain against a bare Qt event loop with the same 34 timers: %.1f ms with empty "
      "ticks, %.1f ms with %.2f ms ticks that arm the next timer at their end; the tool %.1f ms "
      "(median)\n",
      bare, bareBusy, busy, Median(chains));
  return 0;
}
