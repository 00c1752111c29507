// The right-click menu's "删除选中" through the real widgets: the selected row goes, nothing else
// changes.
#include "editor/OperationStatus.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;

// --- Delete -----------------------------------------------------------------------------------

TEST_F(MainWindowTest, DeleteSelectedDeletesTheRightClickedRow) {
  PutRows(kThreeRows);
  rt::ClickListRow(window(), "超级列表框1", 0);
  SetOperationStatus(window(), OperationStatus::Success);
  auto menu = rt::ChooseNextPopupItem("删除选中");
  rt::ClickListRow(window(), "超级列表框1", 1, rt::Button::Right);
  ASSERT_TRUE(menu->shown);
  EXPECT_EQ(TableRows(), (Rows{kThreeRows[0], kThreeRows[2]}));
  EXPECT_EQ(Boxes(), kThreeRows[0]);
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
}

TEST_F(MainWindowTest, DeleteSelectedWithoutSelectionDoesNothing) {
  PutRows(kThreeRows);
  rt::ClickListRow(window(), "超级列表框1", 0);
  auto menu = rt::ChooseNextPopupItem("删除选中");
  rt::ClickListEmptySpace(window(), "超级列表框1", rt::Button::Right);
  ASSERT_TRUE(menu->shown);
  EXPECT_EQ(Table().SelectedRow(), -1);
  EXPECT_EQ(TableRows(), kThreeRows);
}

TEST_F(MainWindowTest, DeleteSelectedChosenWithTheRightButton) {
  PutRows(kThreeRows);
  auto menu = rt::ChooseNextPopupItem("删除选中", rt::Button::Right);
  rt::ClickListRow(window(), "超级列表框1", 2, rt::Button::Right);
  ASSERT_TRUE(menu->shown);
  EXPECT_EQ(TableRows(), (Rows{kThreeRows[0], kThreeRows[1]}));
}

}  // namespace
}  // namespace editor::test
