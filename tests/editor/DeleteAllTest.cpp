// The right-click menu's "全部删除" through the test driver, on every backend: every row goes,
// nothing else changes.
#include "editor/OperationStatus.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

TEST_F(DrivenMainWindowTest, DeleteAllEmptiesTheTableAndNothingElse) {
  PutRows(kThreeRows);
  driver::ClickListRow(window(), kTable, 1);
  SetOperationStatus(window(), OperationStatus::Success);
  for (int round = 0; round < 2; ++round) {  // the second on an empty table
    SCOPED_TRACE(round);
    auto menu = driver::ChooseNextPopupItem("全部删除");
    driver::ClickListEmptySpace(window(), kTable, driver::Button::Right);
    ASSERT_TRUE(menu->Shown());
    EXPECT_EQ(Table().RowCount(), 0);
    EXPECT_EQ(Boxes(), kThreeRows[1]);
    EXPECT_TRUE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kSuccess);
  }
}

}  // namespace
}  // namespace editor::test
