// The list view's table rules that both backends use: rows from cells row after row, rows fitted
// to the table's columns, where an inserted row goes, where the selected entry goes when a row
// comes or goes, and the start of a long cell that a row shows.
#include "platform/runtime/internal/ListTable.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace runtime::internal {
namespace {

using Cells = std::vector<std::string_view>;

TEST(ListTable, RowsFromCellsRowAfterRowWithAShortLastRow) {
  const Cells cells = {"a", "b", "c", "d", "e"};
  const ListRows rows = RowsFromCells(2, cells);
  EXPECT_EQ(rows.Columns(), 2);
  EXPECT_EQ(rows.AllCells(), (Cells{"a", "b", "c", "d", "e", ""}));
  EXPECT_EQ(RowsFromCells(3, {}).Rows(), 0u);
  EXPECT_EQ(RowsFromCells(0, cells).Rows(), 0u);
}

TEST(ListTable, RowsOfAnotherWidthAreFittedCellByCell) {
  struct Case {
    int from;
    int to;
    Cells expected;
  };
  const Cells cells = {"1", "2", "3", "4", "5", "6"};
  const Case cases[] = {
      {3, 3, {"1", "2", "3", "4", "5", "6"}},
      {3, 2, {"1", "2", "4", "5"}},
      {2, 3, {"1", "2", "", "3", "4", "", "5", "6", ""}},
      {6, 1, {"1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    ListRows fitted = FitRows(RowsFromCells(c.from, cells), c.to);
    EXPECT_EQ(fitted.Columns(), c.to);
    EXPECT_EQ(fitted.AllCells(), c.expected);
  }
}

TEST(ListTable, InsertIndexIsClampedToTheRows) {
  EXPECT_EQ(InsertIndex(-5, 3), 0);
  EXPECT_EQ(InsertIndex(0, 3), 0);
  EXPECT_EQ(InsertIndex(2, 3), 2);
  EXPECT_EQ(InsertIndex(3, 3), 3);
  EXPECT_EQ(InsertIndex(99, 3), 3);
  EXPECT_EQ(InsertIndex(1, 0), 0);
}

TEST(ListTable, TheSelectedEntryFollowsItsRow) {
  struct Case {
    int selected;
    int row;
    int afterInsert;
    int afterDelete;
  };
  const Case cases[] = {
      {-1, 0, -1, -1},  // nothing selected stays so
      {2, 0, 3, 1},     // a row above: one lower, one higher
      {2, 2, 3, -1},    // at the row: pushed down; deleted with it
      {2, 3, 2, 2},     // a row below changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.selected) + " at " + std::to_string(c.row));
    EXPECT_EQ(SelectionAfterInsert(c.selected, c.row), c.afterInsert);
    EXPECT_EQ(SelectionAfterDelete(c.selected, c.row), c.afterDelete);
  }
}

TEST(ListTable, ALongCellShowsItsStartWithoutCuttingACharacter) {
  const std::string ascii(kShownCellBytes, 'x');
  EXPECT_EQ(ShownCellBytes(ascii), ascii);
  EXPECT_EQ(ShownCellBytes(ascii + "y"), ascii);
  // Double-byte characters from the first byte: the limit falls between two of them.
  std::string wide;
  while (wide.size() < kShownCellBytes + 10) wide += "\xd6\xd0";
  EXPECT_EQ(ShownCellBytes(wide).size(), kShownCellBytes);
  // Shifted by one byte: the character across the limit is left out whole.
  const std::string shifted = "a" + wide;
  EXPECT_EQ(ShownCellBytes(shifted).size(), kShownCellBytes - 1);
  EXPECT_EQ(ShownCellBytes(""), "");
}

}  // namespace
}  // namespace runtime::internal
