// Times the weapon file reader (bytes to rows) and writer (rows to bytes) on a 100,000-line
// weapon file built in memory, the reader also as the load runs it (into a list view's rows), and
// prints the median of several runs with the sizes involved.
// The clock is clock_gettime: <chrono> does not compile with GBK literals (its "µs" has no GBK
// form), and this file's names must be GBK.
#include <time.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/GeneratedWeaponFile.h"
#include "bench/Timing.h"
#include "editor/WeaponFile.h"

namespace {

constexpr std::size_t kLines = 100000;
constexpr int kRuns = 15;

template <typename Work>
double MedianMilliseconds(Work&& work) {
  return bench::MedianMilliseconds(kRuns, work);
}

}  // namespace

int main() {
  const std::string file = bench::GeneratedWeaponFile(kLines);

  std::size_t rowCount = 0;
  const double readMs = MedianMilliseconds([&] { rowCount = editor::ReadWeaponFile(file).size(); });

  const std::vector<editor::WeaponEntry> rows = editor::ReadWeaponFile(file);
  std::size_t exportSize = 0;
  const double writeMs =
      MedianMilliseconds([&] { exportSize = editor::WriteWeaponFile(rows).size(); });

  std::size_t viewRowCount = 0;
  const double parseMs = MedianMilliseconds(
      [&] { viewRowCount = editor::ParseWeaponText(editor::WeaponFileText(file)).RowCount(); });

  std::size_t storedRowCount = 0;
  const double storeMs = MedianMilliseconds([&] {
    runtime::ListRows stored(static_cast<int>(editor::kWeaponFieldCount));
    stored.ReserveCellBytes(file.size());
    editor::ForEachWeaponRow(
        editor::WeaponFileText(file),
        [&stored](std::span<const std::string_view, editor::kWeaponFieldCount> row) {
          stored.Append(row);
        });
    storedRowCount = stored.Rows();
  });

  std::size_t lineCount = 0;
  const double splitMs = MedianMilliseconds(
      [&] { lineCount = editor::SplitWeaponLines(editor::WeaponFileText(file)).size(); });

  std::printf("weapon file: %zu lines, %zu bytes\n", kLines, file.size());
  std::printf("read  (bytes to rows):  %8.2f ms median of %d, %zu rows\n", readMs, kRuns, rowCount);
  std::printf("parse (bytes to views): %8.2f ms median of %d, %zu rows\n", parseMs, kRuns,
              viewRowCount);
  std::printf(
      "store (bytes to a list view's rows): %8.2f ms median of %d, %zu rows, as the load "
      "fills the table\n",
      storeMs, kRuns, storedRowCount);
  std::printf("write (rows to bytes):  %8.2f ms median of %d, %zu bytes\n", writeMs, kRuns,
              exportSize);
  std::printf("split (bytes to lines): %8.2f ms median of %d, %zu lines\n", splitMs, kRuns,
              lineCount);
  return rowCount == kLines && viewRowCount == kLines && storedRowCount == kLines &&
                 lineCount == kLines
             ? 0
             : 1;
}
