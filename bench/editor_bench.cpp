// Loads a generated 100,000-line weapon file into the real main window's weapon table through the
// load steps and exports it again, on Qt's offscreen platform, and prints the median time of each
// over several runs (wall clock and CPU time) beside the reader alone and the writer alone on the
// same rows, with the ratios, the memory the loaded table holds, and the load of a 2,000,000-line
// file through the same window.
// The clock is clock_gettime: <chrono> does not compile with GBK literals.
#include <malloc.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/GeneratedWeaponFile.h"
#include "bench/ProcessStatus.h"
#include "bench/ScratchDirectory.h"
#include "bench/Timing.h"
#include "editor/ExportCommand.h"
#include "editor/LoadCommand.h"
#include "editor/MainWindowForm.h"
#include "editor/WeaponFile.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr std::size_t kLines = 100000;
constexpr std::size_t kLargeLines = 2000000;
constexpr int kRuns = 21;

using bench::Figure;
using bench::Measure;

template <typename Work>
Figure Measure(Work&& work) {
  return Measure(kRuns, work);
}

void PrintFigure(const char* what, const Figure& f, const char* after = "") {
  std::printf("%-40s %8.2f ms (CPU %8.2f ms)%s\n", what, f.wall, f.cpu, after);
}

void PrintRatio(const char* what, const Figure& over, const Figure& under) {
  std::printf("%-40s %8.2f x   (CPU %8.2f x)\n", what, over.wall / under.wall,
              over.cpu / under.cpu);
}

// The reader as the load runs it: bytes to text, then the rows as views into the text.
std::size_t ReaderRowCount(std::string_view fileBytes) {
  return editor::ParseWeaponText(editor::WeaponFileText(fileBytes)).RowCount();
}

void PrintMemory(const char* when) {
  std::printf("memory %-34s VmRSS %7ld kB, VmHWM %7ld kB\n", when, bench::StatusKilobytes("VmRSS:"),
              bench::StatusKilobytes("VmHWM:"));
}

}  // namespace

int main() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  runtime::Initialise();

  const std::filesystem::path dir = bench::ScratchDirectory("editor_bench");
  if (dir.empty()) return 1;
  const runtime::FilePath weaponFile = runtime::FilePath::FromNative(dir / "PoisonWeapon.txt");
  const runtime::FilePath exportFile = runtime::FilePath::FromNative(dir / "export.txt");
  const std::string file = bench::GeneratedWeaponFile(kLines);
  if (!runtime::WriteWholeFile(weaponFile, bytes::ByteBlock(std::string_view(file)))) return 1;
  std::printf("weapon file: %zu lines, %zu bytes\n", kLines, file.size());

  runtime::Window* window = runtime::LoadWindow(editor::MainWindowForm());
  if (window == nullptr) return 1;
  const win32::HWND handle = window->Handle();
  runtime::WaitWithEvents(50);
  malloc_trim(0);
  PrintMemory("with the empty main window:");
  const long emptyRss = bench::StatusKilobytes("VmRSS:");

  // The first load alone, so that the memory it adds is the loaded table's.
  bool loaded = editor::LoadWeaponFile(*window, weaponFile);
  runtime::WaitWithEvents(50);
  PrintMemory("after one load:");
  const long loadedRss = bench::StatusKilobytes("VmRSS:");
  malloc_trim(0);
  PrintMemory("after one load, heap trimmed:");
  const long trimmedRss = bench::StatusKilobytes("VmRSS:");

  const Figure load = Measure([&] {
    window = runtime::WindowOf(handle);
    loaded = loaded && window != nullptr && editor::LoadWeaponFile(*window, weaponFile);
  });
  if (!loaded) return 1;
  runtime::WaitWithEvents(50);
  window = runtime::WindowOf(handle);
  if (window == nullptr) return 1;
  const int rowCount = window->List("超级列表框1").RowCount();
  const std::size_t storageBytes = window->List("超级列表框1").Rows().MemoryBytes();

  std::size_t readerRows = 0;
  const Figure reader = Measure([&] { readerRows = ReaderRowCount(file); });
  const Figure diskReader = Measure([&] {
    const auto bytes = runtime::ReadWholeFile(weaponFile);
    readerRows = bytes ? ReaderRowCount(bytes->text()) : 0;
  });

  // The writer alone: the export file's bytes for the same rows, held as the table holds them;
  // and the atomic file write alone, flush to disk included.
  runtime::ListRows held(static_cast<int>(editor::kWeaponFieldCount));
  editor::ForEachWeaponRow(
      editor::WeaponFileText(file),
      [&held](std::span<const std::string_view, editor::kWeaponFieldCount> row) {
        held.Append(row);
      });
  std::string written;
  const Figure writer = Measure([&] { written = editor::WriteWeaponFile(held); });
  const std::size_t writtenBytes = written.size();
  const runtime::FilePath writeFile = runtime::FilePath::FromNative(dir / "written.txt");
  bool fileWritten = true;
  const Figure fileWrite = Measure([&] {
    fileWritten = fileWritten &&
                  runtime::WriteWholeFile(writeFile, bytes::ByteBlock(std::string_view(written)));
  });
  bool exported = true;
  const Figure exportFigure =
      Measure([&] { exported = exported && editor::WriteExportFile(*window, exportFile); });
  const auto exportBytes = runtime::ReadWholeFile(exportFile);
  const std::size_t exportSize = exportBytes ? exportBytes->size() : 0;
  PrintMemory("at the end:");

  const double fileKb = static_cast<double>(file.size()) / 1024.0;
  char rows[64];
  std::snprintf(rows, sizeof rows, ", %d rows", rowCount);
  PrintFigure("load   (file to table, through the window):", load, rows);
  PrintFigure("reader (bytes in memory to rows):", reader);
  PrintFigure("reader (file on disk to rows):", diskReader);
  PrintRatio("load / reader in memory:", load, reader);
  PrintRatio("load / reader from disk (goal <= 1.3):", load, diskReader);
  char sizes[96];
  std::snprintf(sizes, sizeof sizes, ", %zu bytes", writtenBytes);
  PrintFigure("writer (rows to bytes in memory):", writer, sizes);
  std::snprintf(sizes, sizeof sizes, ", %zu bytes", exportSize);
  PrintFigure("export (table to file on disk):", exportFigure, sizes);
  PrintFigure("file write alone (flushed to disk):", fileWrite);
  PrintRatio("export / writer (goal <= 2):", exportFigure, writer);
  const Figure writerAndFile{writer.wall + fileWrite.wall, writer.cpu + fileWrite.cpu};
  PrintRatio("export / (writer + file write):", exportFigure, writerAndFile);
  std::printf(
      "resident memory added by the loaded table: %ld kB (%.2f x the file), heap trimmed "
      "%ld kB (%.2f x; goal <= 3)\n",
      loadedRss - emptyRss, static_cast<double>(loadedRss - emptyRss) / fileKb,
      trimmedRss - emptyRss, static_cast<double>(trimmedRss - emptyRss) / fileKb);
  std::printf(
      "the table's storage (cells, their lengths, row starts): %zu bytes (%.2f x the file; "
      "goal <= 3)\n",
      storageBytes, static_cast<double>(storageBytes) / static_cast<double>(file.size()));

  // A server's whole weapon history: 2,000,000 lines through the same window.
  const std::string large = bench::GeneratedWeaponFile(kLargeLines);
  const runtime::FilePath largeFile = runtime::FilePath::FromNative(dir / "Large.txt");
  if (!runtime::WriteWholeFile(largeFile, bytes::ByteBlock(std::string_view(large)))) return 1;
  bool largeLoaded = true;
  const Figure largeLoad = Measure(3, [&] {
    window = runtime::WindowOf(handle);
    largeLoaded = largeLoaded && window != nullptr && editor::LoadWeaponFile(*window, largeFile);
  });
  window = runtime::WindowOf(handle);
  const int largeRows = window != nullptr ? window->List("超级列表框1").RowCount() : 0;
  char largeText[128];
  std::snprintf(largeText, sizeof largeText, ", %d rows of %zu bytes (goal <= 500 ms)", largeRows,
                large.size());
  PrintFigure("load of 2,000,000 lines (median of 3):", largeLoad, largeText);

  std::filesystem::remove_all(dir);
  const bool ok = exported && fileWritten && largeLoaded && rowCount == static_cast<int>(kLines) &&
                  largeRows == static_cast<int>(kLargeLines) && exportSize > file.size();
  return ok ? 0 : 1;
}
