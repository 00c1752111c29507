// The tool's start timed from inside: this program's entry runs the tool's own start-up (the same
// app::Run as the .exe's), so the time from the program's entry to the main window leaves out what
// the system does before any code of the program runs (Wine's loader, most of all). Hooks on the
// GUI thread time every frame tick of the splash (from its WM_TIMER being taken from the queue to
// the next message being taken), the main window's build (from its creation to its show) and its
// show. The main window gets WM_CLOSE 300 ms after it shows, as the other start-up benchmarks do,
// and the tool must end by itself with exit code 0.
//
// Usage: windows_entry_bench. One start per process: bench/windows_bench.sh runs it several times
// and takes the medians. The last line, "figures <main after entry> <first tick after entry>
// <median tick> <slowest tick> <main window build> <hand-over tick>" (ms), is for that script.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "app/Startup.h"
#include "bench/Timing.h"

namespace {

using bench::Median;

// The main window's caption starts with the tool's name, 蛇牙工坊.
constexpr wchar_t kMainCaptionStart[] = L"\u86c7\u7259\u5de5\u574a";

double NowMs() {
  static const double frequency = [] {
    LARGE_INTEGER f{};
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1e3 / frequency;
}

bool IsMainWindow(HWND window, const wchar_t* caption) {
  return GetParent(window) == nullptr && caption != nullptr &&
         std::wcsncmp(caption, kMainCaptionStart, std::wcslen(kMainCaptionStart)) == 0;
}

// What the hooks see; the GUI thread is the only one that touches it.
struct Record {
  double entry{0};
  double tickStart{-1};  // the WM_TIMER being handled, or -1
  std::vector<double> ticks;
  double firstTick{-1};
  double mainCreated{-1};
  double mainShown{-1};
  double handOver{-1};
  HHOOK messages{nullptr};
  HHOOK calls{nullptr};
  HHOOK creations{nullptr};
};
Record record;

void CALLBACK CloseMain(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  HWND main = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        wchar_t caption[64]{};
        GetWindowTextW(window, caption, 64);
        if (!IsMainWindow(window, caption)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&main));
  if (main != nullptr) PostMessageW(main, WM_CLOSE, 0, 0);
}

// A WM_TIMER taken from the queue starts a tick and posts a marker behind it; the marker is taken
// once the tick's handler has returned and the loop waits for the next message (a posted message
// comes before any later timer), and ends the tick. The marker itself is made harmless.
constexpr UINT kTickEnd = WM_APP + 0x2F1;

LRESULT CALLBACK OnMessageTaken(int code, WPARAM removal, LPARAM parameter) {
  if (code == HC_ACTION && removal == PM_REMOVE) {
    auto* message = reinterpret_cast<MSG*>(parameter);
    if (message->hwnd == nullptr && message->message == kTickEnd) {
      message->message = WM_NULL;
      if (record.tickStart >= 0) {
        const double took = NowMs() - record.tickStart;
        record.ticks.push_back(took);
        if (record.mainShown >= 0 && record.handOver < 0) record.handOver = took;
        record.tickStart = -1;
      }
    } else if (message->message == WM_TIMER && message->lParam == 0 && record.tickStart < 0) {
      record.tickStart = NowMs();
      if (record.firstTick < 0) record.firstTick = record.tickStart - record.entry;
      PostThreadMessageW(GetCurrentThreadId(), kTickEnd, 0, 0);
    }
  }
  return CallNextHookEx(record.messages, code, removal, parameter);
}

LRESULT CALLBACK OnCreation(int code, WPARAM window, LPARAM parameter) {
  if (code == HCBT_CREATEWND && record.mainCreated < 0) {
    const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(parameter);
    const wchar_t* caption = HIWORD(reinterpret_cast<ULONG_PTR>(create->lpcs->lpszName)) != 0
                                 ? create->lpcs->lpszName
                                 : nullptr;
    if (create->lpcs->hwndParent == nullptr && caption != nullptr &&
        IsMainWindow(reinterpret_cast<HWND>(window), caption)) {
      record.mainCreated = NowMs();
    }
  }
  return CallNextHookEx(record.creations, code, window, parameter);
}

LRESULT CALLBACK OnCall(int code, WPARAM sent, LPARAM parameter) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(parameter);
  if (code == HC_ACTION && call->message == WM_SHOWWINDOW && call->wParam == TRUE &&
      record.mainShown < 0) {
    wchar_t caption[64]{};
    GetWindowTextW(call->hwnd, caption, 64);
    if (IsMainWindow(call->hwnd, caption)) {
      record.mainShown = NowMs();
      SetTimer(nullptr, 0, 300, CloseMain);
    }
  }
  return CallNextHookEx(record.calls, code, sent, parameter);
}

}  // namespace

int main() {
  record.entry = NowMs();
  const DWORD thread = GetCurrentThreadId();
  record.messages = SetWindowsHookExW(WH_GETMESSAGE, OnMessageTaken, nullptr, thread);
  record.calls = SetWindowsHookExW(WH_CALLWNDPROC, OnCall, nullptr, thread);
  record.creations = SetWindowsHookExW(WH_CBT, OnCreation, nullptr, thread);
  if (record.messages == nullptr || record.calls == nullptr || record.creations == nullptr) {
    std::printf("the hooks could not be set (error %lu)\n", GetLastError());
    return 1;
  }
  const int code = app::Run();
  UnhookWindowsHookEx(record.messages);
  UnhookWindowsHookEx(record.calls);
  UnhookWindowsHookEx(record.creations);
  if (record.mainShown < 0) {
    std::printf("the main window was never shown (exit code %d)\n", code);
    return 1;
  }

  // The frame ticks are the timer messages that took a while; the others are the blink and trim.
  std::vector<double> frames;
  std::copy_if(record.ticks.begin(), record.ticks.end(), std::back_inserter(frames),
               [](double took) { return took > 0.5; });
  const double mainAfterEntry = record.mainShown - record.entry;
  const double build = record.mainCreated >= 0 ? record.mainShown - record.mainCreated : -1;
  const double slowest = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
  std::printf("main window shown      %8.1f ms after the program's entry\n", mainAfterEntry);
  std::printf(
      "first frame tick       %8.1f ms after the program's entry (10 ms after the splash)\n",
      record.firstTick);
  std::printf("timer ticks over 0.5 ms: %zu, median %.2f ms, max %.2f ms\n", frames.size(),
              Median(frames), slowest);
  std::printf("main window built (creation to show): %.2f ms; hand-over tick %.2f ms\n", build,
              record.handOver);
  std::printf("exit code %d\n", code);
  std::printf("figures %.1f %.1f %.2f %.2f %.2f %.2f\n", mainAfterEntry, record.firstTick,
              Median(frames), slowest, build, record.handOver);
  return code;
}
