// The list view, on every backend: its columns, colours and manner as shown, rows of exact
// bytes, the selection through row operations, clicks on rows and on empty space, left and right,
// and its grid lines on the pixels.
#include <string>
#include <string_view>
#include <vector>

#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/ShownPixels.h"

namespace runtime::test {
namespace {

using driver::Place;

using driver::Button;
using driver::ClickListEmptySpace;
using driver::ClickListRow;
using driver::ShownCell;
using driver::ShownSelectedRow;

struct ClickLog {
  std::vector<std::string> events;  // "left 1", "right -1": the event and the selection it saw
};

FormSpec ListForm(ClickLog& log) {
  FormSpec form = SmallForm(389, 300);
  ControlSpec list;
  list.name = "list";
  list.kind = ControlKind::ListView;
  list.left = 0;
  list.top = 10;
  list.width = 384;
  list.height = 150;
  list.textColor = Rgb{255, 255, 0};
  list.columns = {{"项目名称", 100, Align::Left},
                  {"数量比例", 70, Align::Center},
                  {"数值大小", 70, Align::Center}};
  ControlSpec box;
  box.name = "box1";
  box.kind = ControlKind::EditBox;
  box.left = 10;
  box.top = 200;
  box.width = 90;
  box.height = 24;
  form.controls = {list, box};
  auto record = [&log](const char* what) {
    return [&log, what](Window& window) {
      log.events.push_back(std::string(what) + " " +
                           std::to_string(window.List("list").SelectedRow()));
    };
  };
  form.bindings = {{Event::ListLeftClick, "list", record("left")},
                   {Event::ListRightClick, "list", record("right")}};
  return form;
}

void FillRows(ListView& list, int count) {
  for (int i = 0; i < count; ++i) {
    const int row = list.AppendRow();
    list.SetCell(row, 0, "项目" + std::to_string(i));
    list.SetCell(row, 1, std::to_string(i * 10));
  }
}

class ListViewTest : public RuntimeTest {};

// The columns with their titles and widths in the form's order, the form's colours, whole-row
// single selection, and no row selected at first.
TEST_F(ListViewTest, ShowsTheFormsColumnsColoursAndManner) {
  ClickLog log;
  LoadedWindow window(ListForm(log));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  EXPECT_EQ(list.ColumnCount(), 3);
  const struct {
    const char* title;
    int width;
  } columns[] = {{"项目名称", 100}, {"数量比例", 70}, {"数值大小", 70}};
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(driver::ShownColumnTitle(*window, "list", c), columns[c].title);
    EXPECT_EQ(driver::ShownColumnWidth(*window, "list", c), columns[c].width);
  }
  EXPECT_EQ(driver::ShownTextColour(*window, "list"), (Rgb{255, 255, 0}));
  EXPECT_EQ(driver::ShownBackground(*window, "list"), kBlack);
  EXPECT_TRUE(driver::ShownFullRowSelection(*window, "list"));
  EXPECT_TRUE(driver::ShownSingleSelection(*window, "list"));
  FillRows(list, 3);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), -1);
}

TEST_F(ListViewTest, CellsAreTheExactBytesWritten) {
  ClickLog log;
  LoadedWindow window(ListForm(log));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  EXPECT_EQ(list.AppendRow(), 0);
  EXPECT_EQ(list.AppendRow(), 1);
  const std::string cells[] = {
      "文本",    "", "\xff\xfe\x80", "名\xb0", std::string(300, 'x'), std::string("a\0b", 3),
      "中\r\n文"};
  for (const std::string& cell : cells) {
    list.SetCell(1, 2, cell);
    EXPECT_EQ(list.Cell(1, 2), cell);
    EXPECT_EQ(list.Cell(1, 0), "");
    EXPECT_EQ(list.Cell(0, 2), "");
  }
  list.SetCell(0, 0, "表格行");
  EXPECT_EQ(ShownCell(*window, "list", 0, 0), "表格行");
  // Outside the table: empty reads, writes change nothing.
  list.SetCell(2, 0, "x");
  list.SetCell(0, 3, "x");
  list.SetCell(-1, 0, "x");
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.Cell(2, 0), "");
  EXPECT_EQ(list.Cell(0, 3), "");
  EXPECT_EQ(list.Cell(-1, -1), "");
}

TEST_F(ListViewTest, RowOperationsKeepTheSelectedEntry) {
  ClickLog log;
  LoadedWindow window(ListForm(log));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  FillRows(list, 3);
  EXPECT_EQ(list.SelectedRow(), -1);
  list.SelectRow(1);
  EXPECT_EQ(list.SelectedRow(), 1);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), 1);
  list.InsertRow(0, "条目");
  EXPECT_EQ(list.RowCount(), 4);
  EXPECT_EQ(list.Cell(0, 0), "条目");
  EXPECT_EQ(list.Cell(0, 1), "");
  EXPECT_EQ(list.SelectedRow(), 2);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), 2);
  EXPECT_EQ(list.Cell(2, 0), "项目1");
  EXPECT_EQ(ShownCell(*window, "list", 0, 0), "条目");
  EXPECT_EQ(ShownCell(*window, "list", 2, 0), "项目1");
  list.InsertRow(3, "末尾前");  // below the selection: it stays
  EXPECT_EQ(list.SelectedRow(), 2);
  list.InsertRow(99, "最后");  // past the end: appended
  EXPECT_EQ(list.Cell(list.RowCount() - 1, 0), "最后");
  list.DeleteRow(0);
  EXPECT_EQ(list.SelectedRow(), 1);
  EXPECT_EQ(list.Cell(1, 0), "项目1");
  list.DeleteRow(1);
  EXPECT_EQ(list.SelectedRow(), -1);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), -1);
  list.DeleteRow(42);
  EXPECT_EQ(list.RowCount(), 4);
  list.SelectRow(-1);
  EXPECT_EQ(list.SelectedRow(), -1);
  list.DeleteAllRows();
  EXPECT_EQ(list.RowCount(), 0);
  list.DeleteAllRows();
  EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(ListViewTest, ReplaceRowsTakesCellsRowAfterRowAndSelectsNothing) {
  ClickLog log;
  LoadedWindow window(ListForm(log));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  FillRows(list, 5);
  list.SelectRow(2);
  const std::string_view cells[] = {"文本", "50", "100", "数据", "\xff", "", "半行"};
  list.ReplaceRows(cells);
  EXPECT_EQ(list.RowCount(), 3);
  EXPECT_EQ(list.SelectedRow(), -1);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), -1);
  EXPECT_EQ(ShownCell(*window, "list", 1, 0), "数据");
  EXPECT_EQ(list.Cell(0, 2), "100");
  EXPECT_EQ(list.Cell(1, 0), "数据");
  EXPECT_EQ(list.Cell(1, 1), "\xff");
  EXPECT_EQ(list.Cell(2, 0), "半行");
  EXPECT_EQ(list.Cell(2, 1), "");
  list.ReplaceRows({});
  EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(ListViewTest, LeftClickSelectsTheRowThenRunsTheHandler) {
  ClickLog log;
  LoadedWindow window(ListForm(log));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  FillRows(list, 3);
  ClickListRow(*window, "list", 1);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), 1);
  ClickListRow(*window, "list", 2);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), 2);
  // Empty space: the selection is cleared before the handler runs.
  ClickListEmptySpace(*window, "list");
  EXPECT_EQ(log.events, (std::vector<std::string>{"left 1", "left 2", "left -1"}));
  EXPECT_EQ(list.SelectedRow(), -1);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), -1);
}

TEST_F(ListViewTest, RightClickSelectsTheRowUnderTheCursorFirst) {
  ClickLog log;
  LoadedWindow window(ListForm(log));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  FillRows(list, 3);
  list.SelectRow(0);
  ClickListRow(*window, "list", 2, Button::Right);
  EXPECT_EQ(list.SelectedRow(), 2);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), 2);
  ClickListEmptySpace(*window, "list", Button::Right);
  EXPECT_EQ(list.SelectedRow(), -1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"right 2", "right -1"}));
}

TEST_F(ListViewTest, ClicksOnAnEmptyListRunTheHandlers) {
  ClickLog log;
  LoadedWindow window(ListForm(log));
  ASSERT_TRUE(window);
  ClickListEmptySpace(*window, "list");
  ClickListEmptySpace(*window, "list", Button::Right);
  EXPECT_EQ(log.events, (std::vector<std::string>{"left -1", "right -1"}));
}

TEST_F(ListViewTest, KeyboardMovesOfTheSelectionRunNothing) {
  ClickLog log;
  LoadedWindow window(ListForm(log));
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  FillRows(list, 3);
  ClickListRow(*window, "list", 0);
  ASSERT_EQ(log.events.size(), 1u);
  driver::PressDownArrow(*window, "list");
  EXPECT_EQ(list.SelectedRow(), 1);
  EXPECT_EQ(ShownSelectedRow(*window, "list"), 1);
  EXPECT_EQ(log.events.size(), 1u);
}

// One grid line along the top of every row, shown rows and the empty slots after them alike, one
// row height apart, and one at the right edge of each column; light, over the black between them.
TEST_F(ListViewTest, GridLinesAreLightOverTheBlackBetweenRowsAndColumns) {
  ClickLog log;
  FormSpec form = ListForm(log);
  form.border = Border::None;  // snapshot and client area coincide
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  FillRows(window->List("list"), 3);  // none selected
  const ShownPixels shot = ShotOf(*window);
  const Place list = PlaceOf(*window, "list");
  const int rowHeight = driver::ShownRowHeight(*window, "list");
  ASSERT_GT(rowHeight, 0);
  const Rgb grid = ListGridColour(shot, list);
  ASSERT_TRUE(Light(grid));
  auto isGrid = [grid](Rgb c) { return c == grid; };
  // Down a line right of the last column (no header text, no cell text there): a grid line along
  // the top of each row, the three rows and the empty slots after them, black between.
  const int x = list.left + 300;
  const int first = FirstRowLine(shot, list, x, grid);
  std::vector<int> rows;
  for (int y = first; y < list.top + list.height - 1; ++y) {
    if (isGrid(shot.At(x, y))) rows.push_back(y);
  }
  ASSERT_GE(rows.size(), 5u);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(rows[i] - rows[i - 1], rowHeight);
    EXPECT_EQ(shot.Count({x - 20, rows[i - 1] + 1, 40, rowHeight - 1}, isGrid), 0);
    EXPECT_EQ(shot.At(x, rows[i] - 1), kBlack);
  }
  // Along the middle of the second row and of an empty slot: a line at the right edge of each
  // column (100, 70 and 70 pixels wide), black beside it.
  for (const int y : {rows[1] + rowHeight / 2, rows[4] + rowHeight / 2}) {
    SCOPED_TRACE("y " + std::to_string(y));
    std::vector<int> edges;
    for (int at = list.left + 2; at < list.left + list.width - 2; ++at) {
      if (isGrid(shot.At(at, y))) edges.push_back(at);
    }
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_GE(edges[0], list.left + 99);
    EXPECT_LE(edges[0], list.left + 102);
    EXPECT_EQ(edges[1] - edges[0], 70);
    EXPECT_EQ(edges[2] - edges[1], 70);
    for (const int edge : edges) {
      EXPECT_EQ(shot.At(edge - 1, y), kBlack);
      EXPECT_EQ(shot.At(edge + 1, y), kBlack);
    }
  }
}

}  // namespace
}  // namespace runtime::test
