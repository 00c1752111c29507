// The row pick through the real widgets: a click copies the selected row's cells into the input
// boxes byte for byte, enables the modify button and sets the status to waiting.
#include "editor/OperationStatus.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;

TEST_F(MainWindowTest, RowPickCopiesTheClickedRowIntoTheBoxes) {
  PutRows(kThreeRows);
  for (int row : {1, 0, 2}) {
    SCOPED_TRACE(row);
    SetOperationStatus(window(), OperationStatus::Success);
    rt::ClickListRow(window(), "超级列表框1", row);
    EXPECT_EQ(Table().SelectedRow(), row);
    EXPECT_EQ(Boxes(), kThreeRows[static_cast<std::size_t>(row)]);
    EXPECT_TRUE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kWaiting);
  }
}

TEST_F(MainWindowTest, ClickOnEmptySpaceClearsTheSelectionAndKeepsTheBoxes) {
  PutRows(kThreeRows);
  rt::ClickListRow(window(), "超级列表框1", 0);
  SetOperationStatus(window(), OperationStatus::Success);
  rt::ClickListEmptySpace(window(), "超级列表框1");
  EXPECT_EQ(Table().SelectedRow(), -1);
  EXPECT_EQ(Boxes(), kThreeRows[0]);
  EXPECT_EQ(ShownStatus(), kSuccess);
}

TEST_F(MainWindowTest, KeyboardSelectionDoesNotFillTheBoxes) {
  PutRows(kThreeRows);
  rt::ClickListRow(window(), "超级列表框1", 0);
  rt::PressDownArrow(window(), "超级列表框1");
  EXPECT_EQ(Table().SelectedRow(), 1);
  EXPECT_EQ(Boxes(), kThreeRows[0]);
}

// Cells go into the boxes byte for byte, and untouched boxes give the same bytes back.
TEST_F(MainWindowTest, PickedBytesSurviveAModify) {
  PutRows(kThreeRows);
  rt::ClickListRow(window(), "超级列表框1", 2);
  EXPECT_EQ(rt::ShownText(window(), "编辑框2"), "abc");
  rt::Click(window(), "修改武器按钮");
  EXPECT_EQ(TableRows(), kThreeRows);
  EXPECT_FALSE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
}

}  // namespace
}  // namespace editor::test
