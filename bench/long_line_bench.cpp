// A wrong file picked through the all-files filter: one line of 20 MB with no space, so its whole
// text is one cell. Runs the real commands on the real main window (offscreen platform unless a
// display is chosen) and prints the time of each step, whether the bytes came through whole, and
// the resident memory: load, row pick into the input boxes, modify, export.
#include <stdlib.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/ProcessStatus.h"
#include "bench/Timing.h"
#include "editor/ExportCommand.h"
#include "editor/LoadCommand.h"
#include "editor/MainWindowForm.h"
#include "editor/ModifyCommand.h"
#include "editor/RowPick.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr std::size_t kBytes = 20u << 20;

// Letters, digits and GBK double-byte characters, no space, CR, LF, NUL or 0x1A.
std::string MakeLongLine() {
  std::string line;
  line.reserve(kBytes);
  unsigned seed = 12345;
  while (line.size() + 2 <= kBytes) {
    seed = seed * 1103515245u + 12345u;
    const unsigned pick = (seed >> 16) % 4;
    if (pick == 0) {
      line += "武器";
    } else {
      line += static_cast<char>('a' + (seed >> 8) % 26);
    }
  }
  while (line.size() < kBytes) line += 'z';
  return line;
}

// Runs one step, then lets the window process its events (painting included) before the clock
// stops, as the user would wait for the window to answer again.
template <typename Work>
double Step(const char* name, Work&& work) {
  const double start = bench::NowMilliseconds();
  work();
  runtime::WaitWithEvents(0);
  const double ms = bench::NowMilliseconds() - start;
  std::printf("%-28s %9.1f ms   VmRSS %7ld kB  VmHWM %7ld kB\n", name, ms,
              bench::StatusKilobytes("VmRSS:"), bench::StatusKilobytes("VmHWM:"));
  std::fflush(stdout);
  return ms;
}

}  // namespace

int main() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  runtime::Initialise();

  char dirTemplate[] = "/tmp/long_line_bench_XXXXXX";
  if (mkdtemp(dirTemplate) == nullptr) return 1;
  const std::filesystem::path dir(dirTemplate);
  const runtime::FilePath file = runtime::FilePath::FromNative(dir / "long.txt");
  const runtime::FilePath exportFile = runtime::FilePath::FromNative(dir / "export.txt");
  {
    const std::string line = MakeLongLine();
    if (!runtime::WriteWholeFile(file, bytes::ByteBlock(std::string_view(line)))) return 1;
  }
  std::printf("file: one line of %zu bytes\n", kBytes);

  runtime::Window* window = runtime::LoadWindow(editor::MainWindowForm());
  if (window == nullptr) return 1;
  const win32::HWND handle = window->Handle();
  runtime::WaitWithEvents(50);
  std::printf("%-28s %9s      VmRSS %7ld kB\n", "empty main window", "",
              bench::StatusKilobytes("VmRSS:"));

  bool ok = true;
  double worst = 0;
  auto track = [&worst](double ms) { worst = ms > worst ? ms : worst; };
  track(Step("load", [&] { ok = editor::LoadWeaponFile(*window, file) && ok; }));
  window = runtime::WindowOf(handle);
  if (window == nullptr) return 1;
  track(Step("row pick", [&] {
    window->List("超级列表框1").SelectRow(0);
    editor::RowPick(*window);
  }));
  window = runtime::WindowOf(handle);
  if (window == nullptr) return 1;
  const std::string boxText = window->Get("编辑框1").GetText();
  track(Step("modify", [&] { editor::ModifyCommand(*window); }));
  window = runtime::WindowOf(handle);
  if (window == nullptr) return 1;
  track(Step("export", [&] { ok = editor::WriteExportFile(*window, exportFile) && ok; }));

  const auto original = runtime::ReadWholeFile(file);
  const auto exported = runtime::ReadWholeFile(exportFile);
  const bool boxWhole = original && boxText == original->text();
  // The row's line: the long cell, four empty cells, each followed by a space, and CR LF.
  const bool exportWhole = original && exported &&
                           exported->text().ends_with(std::string(original->text()) + "     \r\n");
  std::printf("edit box holds the whole line: %s; export holds it: %s\n", boxWhole ? "yes" : "NO",
              exportWhole ? "yes" : "NO");
  std::printf("slowest step: %.1f ms (goal 1000 ms); peak resident memory %ld kB (goal 409600)\n",
              worst, bench::StatusKilobytes("VmHWM:"));
  std::filesystem::remove_all(dir);
  return ok && boxWhole && exportWhole ? 0 : 1;
}
