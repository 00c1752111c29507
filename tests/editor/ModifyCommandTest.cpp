// The modify command through the real widgets: the boxes over the selected row, or nothing
// without a selected row.
#include "editor/OperationStatus.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;

TEST_F(MainWindowTest, ModifyWithoutSelectionChangesNothing) {
  PutRows(kThreeRows);
  SetBoxes({"x", "1", "2", "3", "4"});
  window().Get("修改武器按钮").SetDisabled(false);
  SetOperationStatus(window(), OperationStatus::Busy);
  rt::Click(window(), "修改武器按钮");
  EXPECT_EQ(TableRows(), kThreeRows);
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kBusy);
}

TEST_F(MainWindowTest, ModifyWritesTheBoxesOverTheSelectedRow) {
  PutRows(kThreeRows);
  rt::ClickListRow(window(), "超级列表框1", 1);
  rt::TypeInto(window(), "编辑框3", "77");
  window().Get("编辑框1").SetText("");
  rt::Click(window(), "修改武器按钮");
  const WeaponEntry changed = {"", "20", "77", "", ""};
  EXPECT_EQ(TableRows(), (Rows{kThreeRows[0], changed, kThreeRows[2]}));
  EXPECT_EQ(Table().SelectedRow(), 1);
  EXPECT_EQ(Boxes(), changed);
  EXPECT_FALSE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
  EXPECT_TRUE(window().AlwaysOnTop());
}

}  // namespace
}  // namespace editor::test
