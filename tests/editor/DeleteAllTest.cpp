// The right-click menu's "全部删除" through the real widgets: every row goes, nothing else changes.
#include "editor/OperationStatus.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;

TEST_F(MainWindowTest, DeleteAllEmptiesTheTableAndNothingElse) {
  PutRows(kThreeRows);
  rt::ClickListRow(window(), "超级列表框1", 1);
  SetOperationStatus(window(), OperationStatus::Success);
  for (int round = 0; round < 2; ++round) {  // the second on an empty table
    SCOPED_TRACE(round);
    auto menu = rt::ChooseNextPopupItem("全部删除");
    rt::ClickListEmptySpace(window(), "超级列表框1", rt::Button::Right);
    ASSERT_TRUE(menu->shown);
    EXPECT_EQ(Table().RowCount(), 0);
    EXPECT_EQ(Boxes(), kThreeRows[1]);
    EXPECT_TRUE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kSuccess);
  }
}

}  // namespace
}  // namespace editor::test
