// The row pick through the test driver, on every backend: a click copies the selected row's cells
// into the input boxes byte for byte, enables the modify button and sets the status to waiting.
#include "editor/OperationStatus.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

TEST_F(DrivenMainWindowTest, RowPickCopiesTheClickedRowIntoTheBoxes) {
  PutRows(kThreeRows);
  for (int row : {1, 0, 2}) {
    SCOPED_TRACE(row);
    SetOperationStatus(window(), OperationStatus::Success);
    driver::ClickListRow(window(), kTable, row);
    EXPECT_EQ(Table().SelectedRow(), row);
    EXPECT_EQ(Boxes(), kThreeRows[static_cast<std::size_t>(row)]);
    EXPECT_TRUE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kWaiting);
  }
}

TEST_F(DrivenMainWindowTest, ClickOnEmptySpaceClearsTheSelectionAndKeepsTheBoxes) {
  PutRows(kThreeRows);
  driver::ClickListRow(window(), kTable, 0);
  SetOperationStatus(window(), OperationStatus::Success);
  driver::ClickListEmptySpace(window(), kTable);
  EXPECT_EQ(Table().SelectedRow(), -1);
  EXPECT_EQ(Boxes(), kThreeRows[0]);
  EXPECT_EQ(ShownStatus(), kSuccess);
}

TEST_F(DrivenMainWindowTest, KeyboardSelectionDoesNotFillTheBoxes) {
  PutRows(kThreeRows);
  driver::ClickListRow(window(), kTable, 0);
  driver::PressDownArrow(window(), kTable);
  EXPECT_EQ(Table().SelectedRow(), 1);
  EXPECT_EQ(Boxes(), kThreeRows[0]);
}

// Cells go into the boxes byte for byte, and untouched boxes give the same bytes back.
TEST_F(DrivenMainWindowTest, PickedBytesSurviveAModify) {
  PutRows(kThreeRows);
  driver::ClickListRow(window(), kTable, 2);
  EXPECT_EQ(driver::ShownText(window(), "编辑框2"), "abc");
  driver::Click(window(), kModifyButton);
  EXPECT_EQ(TableRows(), kThreeRows);
  EXPECT_FALSE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
}

}  // namespace
}  // namespace editor::test
