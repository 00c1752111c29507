// Loading a 100,000-line table of five-cell rows into the list view in one step, on every
// backend: it must take well under 0.2 s and hold the rows in under three times the file's size.
// Prints the figures it measured.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tests/platform/runtime/ListForms.h"
#include "tests/platform/runtime/LoadMeasure.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

using driver::ProcessEvents;

constexpr int kLines = 100000;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A text file of five fields a line in memory (names of two to four double-byte characters,
// numbers of one to three digits) and its cells, five per line, as views into it.
struct SampleText {
  std::string file;
  std::vector<std::string_view> cells;
};

SampleText MakeSampleText() {
  const char* names[] = {"文本",     "表格行",   "数据",   "样本", "第一列", "测试数据",
                         "示例文本", "普通条目", "第二列", "条目", "第三列", "最后一项"};
  SampleText text;
  std::vector<std::size_t> bounds;  // start and length of every cell in the file
  unsigned seed = 12345;
  auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  for (int i = 0; i < kLines; ++i) {
    const std::string fields[] = {std::string(names[i % 12]) + std::to_string(i / 12),
                                  std::to_string(next(100) + 1), std::to_string(next(500) + 1),
                                  std::to_string(next(10) + 1), std::to_string(next(10) + 1)};
    for (const std::string& field : fields) {
      bounds.push_back(text.file.size());
      bounds.push_back(field.size());
      text.file += field;
      text.file += ' ';
    }
    text.file += "\r\n";
  }
  for (std::size_t i = 0; i < bounds.size(); i += 2) {
    text.cells.push_back(std::string_view(text.file).substr(bounds[i], bounds[i + 1]));
  }
  return text;
}

class ListLoadTest : public RuntimeTest {};

TEST_F(ListLoadTest, HundredThousandLinesLoadFastAndCompactly) {
  const SampleText text = MakeSampleText();
  LoadedWindow window(FiveColumnListForm(463));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  ProcessEvents(0);

  double best = 1e9;
  std::size_t heap = 0;
  for (int run = 0; run < 3; ++run) {
    list.DeleteAllRows();
    ProcessEvents(0);
    const std::size_t before = HeapInUse();
    const double start = NowMilliseconds();
    list.ReplaceRows(text.cells);
    ProcessEvents(0);  // the view lays out and paints its first rows
    best = std::min(best, NowMilliseconds() - start);
    heap = HeapInUse() - before;
  }
  std::printf("load of %d lines (%zu bytes): %.1f ms, table memory %zu bytes (%.2f x file)\n",
              kLines, text.file.size(), best, heap,
              static_cast<double>(heap) / static_cast<double>(text.file.size()));
  RecordProperty("load_ms", std::to_string(best));
  RecordProperty("table_bytes", std::to_string(heap));

  ASSERT_EQ(list.RowCount(), kLines);
  EXPECT_EQ(list.Cell(0, 0), "文本0");
  EXPECT_EQ(list.Cell(kLines - 1, 0), text.cells[static_cast<std::size_t>(kLines - 1) * 5]);
  EXPECT_EQ(list.Cell(kLines - 1, 4), text.cells.back());
  if (!kSanitized) {
    EXPECT_LT(best, 100.0);
    EXPECT_LT(static_cast<double>(heap), 8.0 * static_cast<double>(text.file.size()));
  }
  // The rows are one block of their bytes with a table of row starts: near the file's size.
  EXPECT_LT(static_cast<double>(heap), 3.0 * static_cast<double>(text.file.size()));
}

}  // namespace
}  // namespace runtime::test
