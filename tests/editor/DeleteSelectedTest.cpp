// The right-click menu's "删除选中" through the test driver, on every backend: the selected row
// goes, nothing else changes.
#include <string>
#include <vector>

#include "editor/OperationStatus.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

// Row 0 is selected first, so the boxes hold its entry; the right click on row 1 selects that row
// and the chosen item deletes it. The boxes keep row 0's entry, and the modify button and status
// keep the states set before. The menu's three items are checked in their shown order.
TEST_F(DrivenMainWindowTest, DeleteSelectedDeletesTheRightClickedRow) {
  PutRows(kThreeRows);
  driver::ClickListRow(window(), kTable, 0);
  SetOperationStatus(window(), OperationStatus::Success);
  auto menu = driver::ChooseNextPopupItem("删除选中");
  driver::ClickListRow(window(), kTable, 1, driver::Button::Right);
  ASSERT_TRUE(menu->Shown());
  EXPECT_EQ(menu->Items(), (std::vector<std::string>{"导入数据", "删除选中", "全部删除"}));
  EXPECT_EQ(TableRows(), (Rows{kThreeRows[0], kThreeRows[2]}));
  EXPECT_EQ(Boxes(), kThreeRows[0]);
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
}

// A right click on empty space leaves no row selected (SelectedRow gives -1), so the chosen item
// has nothing to delete and all three rows stay.
TEST_F(DrivenMainWindowTest, DeleteSelectedWithoutSelectionDoesNothing) {
  PutRows(kThreeRows);
  driver::ClickListRow(window(), kTable, 0);
  auto menu = driver::ChooseNextPopupItem("删除选中");
  driver::ClickListEmptySpace(window(), kTable, driver::Button::Right);
  ASSERT_TRUE(menu->Shown());
  EXPECT_EQ(Table().SelectedRow(), -1);
  EXPECT_EQ(TableRows(), kThreeRows);
}

// The item is picked with the right button as well, and no earlier left click is needed for row 2
// to go.
TEST_F(DrivenMainWindowTest, DeleteSelectedChosenWithTheRightButton) {
  PutRows(kThreeRows);
  auto menu = driver::ChooseNextPopupItem("删除选中", driver::Button::Right);
  driver::ClickListRow(window(), kTable, 2, driver::Button::Right);
  ASSERT_TRUE(menu->Shown());
  EXPECT_EQ(TableRows(), (Rows{kThreeRows[0], kThreeRows[1]}));
}

}  // namespace
}  // namespace editor::test
