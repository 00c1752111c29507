// The Windows program's start as a person sees it: launches the real poison-weapon-editor.exe
// afresh several times and, for each start, times from the launch (the CreateProcess call) and
// from the new process's creation (as the system records it) until the splash and then the main
// window are on screen: top-level windows of that process that are visible, the main window known
// by its caption. The windows are looked for every millisecond, so the figures are late by about
// that much. The main window gets WM_CLOSE 300 ms after it shows (the Linux benchmark does the
// same), and the program must end by itself.
//
// Usage: windows_startup_bench [--runs N] [--linux MS] [program.exe]
//   N: measured starts, 3 unless given; one unmeasured start comes first, while Wine brings up its
//      server and caches. MS: the Linux build's median (startup_bench), for the ratio.
//   program.exe: the build tree's ..\..\app\poison-weapon-editor.exe from this program's folder
//   unless given.
// The last line, "figures <splash> <main from launch> <main from creation>" (medians, ms), is for
// bench/windows_bench.sh.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "bench/Timing.h"

namespace {

using bench::Median;

// The main window's caption starts with the tool's name, 蛇牙工坊.
constexpr wchar_t kMainCaptionStart[] = L"\u86c7\u7259\u5de5\u574a";
constexpr DWORD kGiveUpMs = 20000;

// A process handle, closed with it.
struct ProcessHandles {
  PROCESS_INFORMATION info{};
  ~ProcessHandles() {
    if (info.hThread != nullptr) CloseHandle(info.hThread);
    if (info.hProcess != nullptr) CloseHandle(info.hProcess);
  }
};

double Milliseconds(LONGLONG ticks) {
  static const LONGLONG frequency = [] {
    LARGE_INTEGER f{};
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
  }();
  return static_cast<double>(ticks) * 1e3 / static_cast<double>(frequency);
}

LONGLONG Now() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

ULONGLONG FileTimeTicks(FILETIME time) {  // 100 ns steps
  return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The visible top-level windows of one process: any (the splash), and the main window.
struct Search {
  DWORD process{0};
  HWND any{nullptr};
  HWND main{nullptr};
};

BOOL CALLBACK Visit(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  if (search->any == nullptr) search->any = window;
  wchar_t caption[64]{};
  GetWindowTextW(window, caption, 64);
  if (std::wcsncmp(caption, kMainCaptionStart, std::wcslen(kMainCaptionStart)) == 0) {
    search->main = window;
    return FALSE;
  }
  return TRUE;
}

struct Start {
  bool ok{false};
  double splashMs{-1};          // launch to the first visible window
  double mainMs{-1};            // launch to the main window
  double mainFromCreation{-1};  // the process's creation to the main window
  DWORD exitCode{0};
};

Start StartOnce(const std::wstring& program, const std::wstring& folder) {
  Start start;
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ProcessHandles child;
  const LONGLONG launched = Now();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &child.info)) {
    std::printf("cannot start the program (error %lu)\n", GetLastError());
    return start;
  }
  Search search;
  search.process = child.info.dwProcessId;
  FILETIME found{};
  while (search.main == nullptr) {
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    const LONGLONG now = Now();
    if (search.any != nullptr && start.splashMs < 0) start.splashMs = Milliseconds(now - launched);
    if (search.main != nullptr) {
      GetSystemTimePreciseAsFileTime(&found);
      start.mainMs = Milliseconds(now - launched);
      break;
    }
    if (Milliseconds(now - launched) > kGiveUpMs ||
        WaitForSingleObject(child.info.hProcess, 0) == WAIT_OBJECT_0) {
      std::printf("no main window within %lu ms\n", kGiveUpMs);
      TerminateProcess(child.info.hProcess, 1);
      return start;
    }
    Sleep(1);
  }
  FILETIME created{};
  FILETIME exited{};
  FILETIME kernel{};
  FILETIME user{};
  if (GetProcessTimes(child.info.hProcess, &created, &exited, &kernel, &user)) {
    start.mainFromCreation =
        static_cast<double>(FileTimeTicks(found) - FileTimeTicks(created)) / 1e4;
  }
  Sleep(300);
  PostMessageW(search.main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(child.info.hProcess, kGiveUpMs) != WAIT_OBJECT_0) {
    std::printf("the program did not end after WM_CLOSE\n");
    TerminateProcess(child.info.hProcess, 1);
    return start;
  }
  GetExitCodeProcess(child.info.hProcess, &start.exitCode);
  start.ok = start.exitCode == 0;
  return start;
}

// ..\..\app\poison-weapon-editor.exe from this program's folder (bench\windows in the build tree).
std::wstring DefaultProgram() {
  wchar_t self[MAX_PATH]{};
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  path.erase(path.find_last_of(L"\\/") + 1);
  return path + L"..\\..\\app\\poison-weapon-editor.exe";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int runs = 3;
  double linuxMs = 0;
  std::wstring program;
  for (int i = 1; i < argc; ++i) {
    const std::wstring argument = argv[i];
    if (argument == L"--runs" && i + 1 < argc) {
      runs = std::max(1, _wtoi(argv[++i]));
    } else if (argument == L"--linux" && i + 1 < argc) {
      linuxMs = std::wcstod(argv[++i], nullptr);
    } else {
      program = argument;
    }
  }
  if (program.empty()) program = DefaultProgram();
  wchar_t full[MAX_PATH]{};
  if (GetFullPathNameW(program.c_str(), MAX_PATH, full, nullptr) == 0) return 1;
  program = full;
  const std::wstring folder = program.substr(0, program.find_last_of(L"\\/"));
  std::printf("program: %ls\n", program.c_str());

  std::vector<double> splash;
  std::vector<double> main;
  std::vector<double> fromCreation;
  for (int run = 0; run <= runs; ++run) {
    const Start start = StartOnce(program, folder);
    if (!start.ok) {
      std::printf("start %d failed (exit code %lu)\n", run, start.exitCode);
      return 1;
    }
    std::printf(
        "%s %d: splash %7.1f ms, main window %7.1f ms after launch, %7.1f ms after the process's "
        "creation\n",
        run == 0 ? "warm-up" : "run    ", run, start.splashMs, start.mainMs,
        start.mainFromCreation);
    std::fflush(stdout);
    if (run == 0) continue;
    splash.push_back(start.splashMs);
    main.push_back(start.mainMs);
    fromCreation.push_back(start.mainFromCreation);
  }
  const double mainMs = Median(main);
  const double creationMs = Median(fromCreation);
  std::printf(
      "median of %d starts: splash %.1f ms after launch; main window %.1f ms after launch, %.1f ms "
      "after the process's creation\n",
      runs, Median(splash), mainMs, creationMs);
  if (linuxMs > 0) {
    std::printf(
        "against the Linux build's %.1f ms after process start: %.3f x from the process's "
        "creation, %.3f x from launch (goal <= 1.05 x)\n",
        linuxMs, creationMs / linuxMs, mainMs / linuxMs);
  }
  std::printf("figures %.1f %.1f %.1f\n", Median(splash), mainMs, creationMs);
  return 0;
}
