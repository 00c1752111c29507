// A long session on the real main window: N cycles of the commands a user runs (load a
// 100,000-line weapon file, pick a row, modify it, add a row, delete the selected row, export),
// with the resident memory and the open file descriptors printed every so many cycles. At the end
// it compares the memory after warm-up (the first tenth of the cycles) with the last figure, and
// the descriptors with those after the first cycle; it fails when descriptors grew or a command
// did not do its work. Runs on Qt's offscreen platform unless a display is chosen.
// Usage: soak_bench [cycles (1000)] [report every (100)]
#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/GeneratedWeaponFile.h"
#include "bench/ProcessStatus.h"
#include "bench/ScratchDirectory.h"
#include "editor/AddCommand.h"
#include "editor/DeleteSelected.h"
#include "editor/ExportCommand.h"
#include "editor/LoadCommand.h"
#include "editor/MainWindowForm.h"
#include "editor/ModifyCommand.h"
#include "editor/RowPick.h"
#include "editor/WeaponBoxes.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr std::size_t kLines = 100000;

// One cycle of commands; false when one of them did not do what it should.
bool Cycle(win32::HWND handle, const runtime::FilePath& weaponFile,
           const runtime::FilePath& exportFile, int cycle) {
  runtime::Window* window = runtime::WindowOf(handle);
  if (window == nullptr || !editor::LoadWeaponFile(*window, weaponFile)) return false;
  runtime::ListView& table = window->List("超级列表框1");
  if (table.RowCount() != static_cast<int>(kLines)) return false;
  const int row = cycle % static_cast<int>(kLines);
  table.SelectRow(row);
  editor::RowPick(*window);
  const auto& boxes = editor::WeaponBoxNames();
  window->Get(boxes[0]).SetText("改" + std::to_string(cycle));
  editor::ModifyCommand(*window);
  if (table.Cell(row, 0) != "改" + std::to_string(cycle)) return false;
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    window->Get(boxes[k]).SetText(std::to_string(cycle + static_cast<int>(k) + 1));
  }
  editor::AddCommand(*window);
  if (table.RowCount() != static_cast<int>(kLines) + 1) return false;
  editor::DeleteSelected(*window);
  if (table.RowCount() != static_cast<int>(kLines)) return false;
  if (!editor::WriteExportFile(*window, exportFile)) return false;
  runtime::WaitWithEvents(0);
  return runtime::WindowOf(handle) != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int every = argc > 2 ? std::atoi(argv[2]) : 100;
  if (cycles < 1 || every < 1) return 2;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  runtime::Initialise();

  const std::filesystem::path dir = bench::ScratchDirectory("soak_bench");
  if (dir.empty()) return 1;
  const runtime::FilePath weaponFile = runtime::FilePath::FromNative(dir / "PoisonWeapon.txt");
  const runtime::FilePath exportFile = runtime::FilePath::FromNative(dir / "export.txt");
  const std::string file = bench::GeneratedWeaponFile(kLines);
  if (!runtime::WriteWholeFile(weaponFile, bytes::ByteBlock(std::string_view(file)))) return 1;

  runtime::Window* window = runtime::LoadWindow(editor::MainWindowForm());
  if (window == nullptr) return 1;
  const win32::HWND handle = window->Handle();
  runtime::WaitWithEvents(50);
  std::printf("%zu-line weapon file, %d cycles of load, pick, modify, add, delete, export\n",
              kLines, cycles);
  std::printf("%8s %12s %12s\n", "cycle", "VmRSS kB", "open fds");
  std::printf("%8d %12ld %12ld\n", 0, bench::ResidentKilobytes(), bench::OpenDescriptors());

  const int warmUp = cycles >= 10 ? cycles / 10 : 1;
  long warmRss = 0;
  long firstFds = 0;
  long lastRss = 0;
  long lastFds = 0;
  bool ok = true;
  for (int cycle = 1; cycle <= cycles && ok; ++cycle) {
    ok = Cycle(handle, weaponFile, exportFile, cycle);
    if (cycle == 1) firstFds = bench::OpenDescriptors();
    if (cycle == warmUp) warmRss = bench::ResidentKilobytes();
    if (cycle % every == 0 || cycle == cycles) {
      lastRss = bench::ResidentKilobytes();
      lastFds = bench::OpenDescriptors();
      std::printf("%8d %12ld %12ld\n", cycle, lastRss, lastFds);
      std::fflush(stdout);
    }
  }
  std::filesystem::remove_all(dir);
  if (!ok) {
    std::printf("a command did not do its work\n");
    return 1;
  }
  const double growth =
      warmRss > 0 ? 100.0 * static_cast<double>(lastRss - warmRss) / static_cast<double>(warmRss)
                  : 0.0;
  std::printf(
      "memory after warm-up (cycle %d): %ld kB, at the end: %ld kB (%+.1f %%, goal "
      "within 5 %%)\n",
      warmUp, warmRss, lastRss, growth);
  std::printf("open descriptors after the first cycle: %ld, at the end: %ld\n", firstFds, lastFds);
  return lastFds <= firstFds ? 0 : 1;
}
