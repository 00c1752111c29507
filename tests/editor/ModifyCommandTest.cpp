// The modify command through the test driver, on every backend: the boxes over the selected row,
// or nothing without a selected row.
#include "editor/OperationStatus.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

TEST_F(DrivenMainWindowTest, ModifyWithoutSelectionChangesNothing) {
  PutRows(kThreeRows);
  SetBoxes({"x", "1", "2", "3", "4"});
  window().Get(kModifyButton).SetDisabled(false);
  SetOperationStatus(window(), OperationStatus::Busy);
  driver::Click(window(), kModifyButton);
  EXPECT_EQ(TableRows(), kThreeRows);
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kBusy);
}

TEST_F(DrivenMainWindowTest, ModifyWritesTheBoxesOverTheSelectedRow) {
  PutRows(kThreeRows);
  driver::ClickListRow(window(), kTable, 1);
  driver::TypeInto(window(), "编辑框3", "77");
  window().Get("编辑框1").SetText("");
  driver::Click(window(), kModifyButton);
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
