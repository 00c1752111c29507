// Loads a generated 100,000-line weapon file into the real main window's weapon table through the
// load steps, on the runtime's Win32 backend (the table is a virtual list view over its rows), and
// prints the median time over several runs (wall clock and CPU time) beside the reader alone, the
// ratios, the same load with the list repainted, and the load of a 2,000,000-line file through the
// same window. A console program, run under Wine; the last line sums the figures up for
// bench/windows_bench.sh.
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench/GeneratedWeaponFile.h"
#include "bench/Timing.h"
#include "editor/LoadCommand.h"
#include "editor/MainWindowForm.h"
#include "editor/MainWindowNames.h"
#include "editor/WeaponFile.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <windows.h>

namespace {

constexpr std::size_t kLines = 100000;
constexpr std::size_t kLargeLines = 2000000;
constexpr int kRuns = 21;

using bench::Figure;
using bench::Measure;

void PrintFigure(const char* what, const Figure& f, const char* after = "") {
  std::printf("%-44s %8.2f ms (CPU %8.2f ms)%s\n", what, f.wall, f.cpu, after);
}

void PrintRatio(const char* what, const Figure& over, const Figure& under) {
  std::printf("%-44s %8.2f x   (CPU %8.2f x)\n", what, over.wall / under.wall,
              under.cpu > 0 ? over.cpu / under.cpu : 0.0);
}

// The reader as the load runs it: bytes to text, then the rows as views into the text.
std::size_t ReaderRowCount(std::string_view fileBytes) {
  return editor::ParseWeaponText(editor::WeaponFileText(fileBytes)).RowCount();
}

// A new directory for the benchmark's files under the temporary folder; empty when it cannot be
// made. The benchmark removes it at the end.
std::filesystem::path ScratchDirectory() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::temp_directory_path(error);
  if (error) return {};
  dir /= "windows_editor_bench_" + std::to_string(GetCurrentProcessId());
  if (!std::filesystem::create_directories(dir, error) || error) return {};
  return dir;
}

// The window's pending paints done now, its child controls' (the list view's) included.
void Repaint(win32::HWND window) {
  RedrawWindow(reinterpret_cast<HWND>(window), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool WriteFile(const runtime::FilePath& path, const std::string& content) {
  return runtime::WriteWholeFile(path, bytes::ByteBlock(std::string_view(content)));
}

}  // namespace

int main() {
  runtime::Initialise();
  const std::filesystem::path dir = ScratchDirectory();
  if (dir.empty()) return 1;
  const runtime::FilePath weaponFile = runtime::FilePath::FromNative(dir / "PoisonWeapon.txt");
  const std::string file = bench::GeneratedWeaponFile(kLines);
  if (!WriteFile(weaponFile, file)) return 1;
  std::printf("weapon file: %zu lines, %zu bytes\n", kLines, file.size());

  runtime::Window* window = runtime::LoadWindow(editor::MainWindowForm());
  if (window == nullptr) return 1;
  const win32::HWND handle = window->Handle();
  runtime::WaitWithEvents(50);

  // The load steps as the load command runs them after a confirmed dialog; the window is looked
  // up again by handle before every run, as the interface asks.
  bool loaded = true;
  auto load = [&](const runtime::FilePath& path) {
    window = runtime::WindowOf(handle);
    loaded = loaded && window != nullptr && editor::LoadWeaponFile(*window, path);
  };
  load(weaponFile);
  runtime::WaitWithEvents(50);
  const Figure loadFigure = Measure(kRuns, [&] { load(weaponFile); });
  const Figure loadPainted = Measure(kRuns, [&] {
    load(weaponFile);
    Repaint(handle);
  });
  runtime::WaitWithEvents(50);
  window = runtime::WindowOf(handle);
  if (!loaded || window == nullptr) return 1;
  const int rowCount = window->List("超级列表框1").RowCount();

  std::size_t readerRows = 0;
  const Figure reader = Measure(kRuns, [&] { readerRows = ReaderRowCount(file); });
  const Figure diskReader = Measure(kRuns, [&] {
    const auto bytes = runtime::ReadWholeFile(weaponFile);
    readerRows = bytes ? ReaderRowCount(bytes->text()) : 0;
  });

  // Where the load's time goes: its steps one by one on the same window, as the load runs them.
  const std::string text(editor::WeaponFileText(file));
  runtime::Control& buffer = window->Get(editor::kTextBuffer);
  runtime::ListView& table = window->List(editor::kWeaponTable);
  const Figure setText = Measure(kRuns, [&] { buffer.SetText(text); });
  std::string back;
  const Figure getText = Measure(kRuns, [&] { back = buffer.GetText(); });
  auto buildRows = [&back] {
    runtime::ListRows built(static_cast<int>(editor::kWeaponFieldCount));
    built.ReserveCellBytes(back.size());
    editor::ForEachWeaponRow(
        back, [&built](std::span<const std::string_view, editor::kWeaponFieldCount> row) {
          built.Append(row);
        });
    return built;
  };
  const Figure rowsBuilt = Measure(kRuns, [&] { buildRows(); });
  const Figure replaceRows = Measure(kRuns, [&] { table.ReplaceRows(buildRows()); });
  const Figure clearSelection = Measure(kRuns, [&] { table.SelectRow(-1); });
  const bool bufferWhole = back == text;

  char rows[64];
  std::snprintf(rows, sizeof rows, ", %d rows", rowCount);
  PrintFigure("load   (file to table, through the window):", loadFigure, rows);
  PrintFigure("load and the list repainted:", loadPainted);
  PrintFigure("reader (bytes in memory to rows):", reader);
  PrintFigure("reader (file on disk to rows):", diskReader);
  PrintRatio("load / reader in memory:", loadFigure, reader);
  PrintRatio("load / reader from disk (goal <= 1.5):", loadFigure, diskReader);
  PrintRatio("load repainted / reader from disk:", loadPainted, diskReader);
  std::printf("the load's steps:\n");
  PrintFigure("  text buffer SetText (the file's text):", setText);
  PrintFigure("  text buffer GetText:", getText,
              bufferWhole ? ", the text whole" : ", text changed");
  PrintFigure("  rows built alone:", rowsBuilt);
  PrintFigure("  rows built and the table's ReplaceRows:", replaceRows);
  PrintFigure("  the table's SelectRow(-1) alone:", clearSelection);

  // A server's whole weapon history: 2,000,000 lines through the same window.
  const std::string large = bench::GeneratedWeaponFile(kLargeLines);
  const runtime::FilePath largeFile = runtime::FilePath::FromNative(dir / "Large.txt");
  if (!WriteFile(largeFile, large)) return 1;
  const Figure largeLoad = Measure(3, [&] { load(largeFile); });
  window = runtime::WindowOf(handle);
  const int largeRows = window != nullptr ? window->List("超级列表框1").RowCount() : 0;
  char largeText[128];
  std::snprintf(largeText, sizeof largeText, ", %d rows of %zu bytes (goal <= 1000 ms)", largeRows,
                large.size());
  PrintFigure("load of 2,000,000 lines (median of 3):", largeLoad, largeText);
  std::printf("figures %.2f %.2f %.2f %.2f %.2f\n", loadFigure.wall, diskReader.wall,
              loadFigure.wall / diskReader.wall, largeLoad.wall, loadPainted.wall);

  std::error_code error;
  std::filesystem::remove_all(dir, error);
  const bool ok = loaded && bufferWhole && rowCount == static_cast<int>(kLines) &&
                  readerRows == static_cast<std::size_t>(kLines) &&
                  largeRows == static_cast<int>(kLargeLines);
  return ok ? 0 : 1;
}
