// The list view's storage under edits and long cells: every cell reads back as the exact bytes
// last written through any mix of row operations (rows rewritten, inserted and deleted over a
// loaded table, long cells among them), and a long cell is shown by its start, cut with "…",
// while it reads back whole.
#include <string>
#include <string_view>
#include <vector>

#include "tests/platform/runtime/ListForms.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

using driver::ShownCell;

constexpr int kColumns = 5;

using Rows = std::vector<std::vector<std::string>>;

void ExpectSameCells(ListView& list, const Rows& expected) {
  ASSERT_EQ(list.RowCount(), static_cast<int>(expected.size()));
  for (std::size_t r = 0; r < expected.size(); ++r) {
    for (int c = 0; c < kColumns; ++c) {
      ASSERT_EQ(list.Cell(static_cast<int>(r), c), expected[r][static_cast<std::size_t>(c)])
          << "row " << r << ", column " << c;
    }
  }
}

class ListModelTest : public RuntimeTest {};

// A seeded mix of operations over a loaded table, checked against plain rows of strings after
// every step; cells of 0 to 20,000 bytes (lengths of one to three bytes in the storage) and
// rewrites enough to make the storage compact itself several times.
TEST_F(ListModelTest, EditsOverALoadedTableKeepEveryCellExact) {
  LoadedWindow window(FiveColumnListForm(300));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");

  Rows rows;
  std::vector<std::string_view> cells;
  for (int r = 0; r < 60; ++r) {
    rows.push_back({"文本" + std::to_string(r), std::to_string(r % 100), "\xff", "", "7"});
  }
  for (const auto& row : rows) {
    for (const std::string& cell : row) cells.push_back(cell);
  }
  list.ReplaceRows(cells);
  ExpectSameCells(list, rows);

  unsigned seed = 4242;
  auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  const std::size_t lengths[] = {0, 1, 2, 127, 128, 300, 16383, 16384, 20000};
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const unsigned what = next(10);
    if (what < 6 && !rows.empty()) {
      const int row = static_cast<int>(next(static_cast<unsigned>(rows.size())));
      const int column = static_cast<int>(next(kColumns));
      std::string text(lengths[next(9)], static_cast<char>('a' + step % 26));
      if (!text.empty()) text[0] = static_cast<char>(0xB0);  // a lead byte first
      list.SetCell(row, column, text);
      rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    } else if (what < 8) {
      const int at = static_cast<int>(next(static_cast<unsigned>(rows.size() + 1)));
      const std::string first = "条目" + std::to_string(step);
      list.InsertRow(at, first);
      rows.insert(rows.begin() + at, {first, "", "", "", ""});
    } else if (what < 9 && !rows.empty()) {
      const int row = static_cast<int>(next(static_cast<unsigned>(rows.size())));
      list.DeleteRow(row);
      rows.erase(rows.begin() + row);
    } else {
      EXPECT_EQ(list.AppendRow(), static_cast<int>(rows.size()));
      rows.push_back({"", "", "", "", ""});
    }
    ExpectSameCells(list, rows);
  }
  // All cells at once, row after row, as the export reads them.
  const std::vector<std::string_view> all = list.AllCells();
  ASSERT_EQ(all.size(), rows.size() * kColumns);
  for (std::size_t i = 0; i < all.size(); ++i) {
    ASSERT_EQ(all[i], rows[i / kColumns][i % kColumns]) << "cell " << i;
  }
  // A cell copied from another one of the table.
  ASSERT_GE(rows.size(), 2u);
  list.SetCell(0, 1, list.Cell(1, 0));
  rows[0][1] = rows[1][0];
  ExpectSameCells(list, rows);
  list.DeleteAllRows();
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_EQ(list.AppendRow(), 0);
  EXPECT_EQ(list.Cell(0, 4), "");
}

// Rows built apart are taken whole, and read back cell for cell; rows built for fewer columns get
// empty cells and rows built for more lose the cells past the list's columns. Cells given to a row
// past the row's own columns are dropped as well.
TEST_F(ListModelTest, RowsBuiltApartAreTakenWholeOrFitted) {
  LoadedWindow window(FiveColumnListForm(300));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  const std::string longCell(300, 'x');
  const std::vector<std::string_view> row = {"文本", "1", longCell, "", "5", "dropped"};

  struct Case {
    int columns;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {5, {"文本", "1", longCell, "", "5"}},
      {3, {"文本", "1", longCell, "", ""}},
      {7, {"文本", "1", longCell, "", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << " columns");
    ListRows rows(c.columns);
    rows.Append(row);
    rows.Append(std::span(row).first(1));
    list.ReplaceRows(std::move(rows));
    ExpectSameCells(list, {c.expected, {"文本", "", "", "", ""}});
    // The table edits the rows it took like any others.
    list.SetCell(1, 4, list.Cell(0, 2));
    EXPECT_EQ(list.Cell(1, 4), longCell);
  }
}

// A cell shows at most its first 512 bytes, never half of a double-byte character, followed by
// "…"; up to 512 bytes it shows whole. Read back, every cell is all its bytes.
TEST_F(ListModelTest, ALongCellShowsItsStartCutWithAnEllipsis) {
  LoadedWindow window(FiveColumnListForm(300));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  std::string wide = "a";
  while (wide.size() < 3'000'000) wide += "中";
  const std::string exact(512, 'x');
  const std::string over = exact + "y";
  const std::string_view cells[] = {wide, exact, over, "文本", ""};
  list.ReplaceRows(cells);

  std::string shownWide = "a";
  for (int i = 0; i < 255; ++i) shownWide += "中";  // 511 bytes: the next character ends at 513
  EXPECT_EQ(ShownCell(*window, "list", 0, 0), shownWide + "…");
  EXPECT_EQ(ShownCell(*window, "list", 0, 1), exact);
  EXPECT_EQ(ShownCell(*window, "list", 0, 2), exact + "…");
  EXPECT_EQ(ShownCell(*window, "list", 0, 3), "文本");
  EXPECT_EQ(list.Cell(0, 0), wide);
  EXPECT_EQ(list.Cell(0, 2), over);

  list.SetCell(0, 3, wide);
  EXPECT_EQ(ShownCell(*window, "list", 0, 3), shownWide + "…");
  EXPECT_EQ(list.Cell(0, 3), wide);
  EXPECT_EQ(list.Cell(0, 0), wide);
}

}  // namespace
}  // namespace runtime::test
