// The add command through the test driver, on every backend: an empty box refuses the add with
// its field's message and changes nothing; a full add puts the five texts at the top, keeps the
// selected entry, empties the boxes and shows success; typed boxes go through the integer filter
// and the rewrite the button's focus gives.
#include <string>

#include "editor/OperationStatus.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

const DrivenMainWindowTest::Rows kTwoRows = {
    {"木剑", "50", "100", "3", "5"},
    {"炼狱", "abc", "\x81\x30", "\xEF\xBB\xBF", "-7"},  // letters, invalid GBK, a UTF-8 BOM
};

struct RefusedAdd {
  WeaponEntry boxes;
  std::string message;
};

TEST_F(DrivenMainWindowTest, AddRefusesAnEmptyBoxWithItsMessageAndChangesNothing) {
  const RefusedAdd cases[] = {
      {{"", "", "", "", ""}, "武器名称未填写"},
      {{"", "1", "", "3", "4"}, "武器名称未填写"},
      {{"木剑", "", "", "", ""}, "中毒几率未填写"},
      {{"木剑", "50", "", "3", "5"}, "掉血数值未填写"},
      {{"木剑", "50", "100", "", "5"}, "基本时间未填写"},
      {{"木剑", "50", "100", "3", ""}, "扩展时间未填写"},
  };
  PutRows(kTwoRows);
  for (const RefusedAdd& c : cases) {
    SCOPED_TRACE(c.message);
    SetBoxes(c.boxes);
    window().Get(kModifyButton).SetDisabled(true);
    SetOperationStatus(window(), OperationStatus::Busy);
    auto message = driver::AnswerNextMessageBox();
    driver::Click(window(), kAddButton);
    ASSERT_TRUE(message->Shown());
    EXPECT_EQ(message->Text(), c.message);
    EXPECT_EQ(message->Title(), "友情提示");
    EXPECT_EQ(TableRows(), kTwoRows);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_TRUE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kBusy);
    EXPECT_TRUE(window().AlwaysOnTop());
  }
}

TEST_F(DrivenMainWindowTest, AddInsertsAtTheTopAndKeepsTheSelectedEntry) {
  PutRows(kTwoRows);
  driver::ClickListRow(window(), kTable, 1);
  ASSERT_EQ(Table().SelectedRow(), 1);
  const WeaponEntry added = {"屠龙", "60", "200", "4", "6"};
  SetBoxes(added);
  window().Get(kModifyButton).SetDisabled(true);
  auto message = driver::AnswerNextMessageBox();
  driver::Click(window(), kAddButton);
  EXPECT_FALSE(message->Shown());
  EXPECT_EQ(TableRows(), (Rows{added, kTwoRows[0], kTwoRows[1]}));
  EXPECT_EQ(Table().SelectedRow(), 2);
  EXPECT_EQ(Boxes(), WeaponEntry{});
  for (const char* box : {"编辑框1", "编辑框5"}) EXPECT_EQ(driver::ShownText(window(), box), "");
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
  EXPECT_TRUE(window().AlwaysOnTop());
}

TEST_F(DrivenMainWindowTest, AddFromTypedBoxes) {
  // Each box is rewritten when the next one takes the focus; the last one keeps it until moved.
  TypeBoxes({" ", "050", "100", "3", "05a"});
  EXPECT_EQ(driver::ShownText(window(), "编辑框2"), "50");
  EXPECT_EQ(driver::ShownText(window(), "编辑框5"), "05");
  driver::MoveFocusAway(window(), "编辑框5");
  EXPECT_EQ(driver::ShownText(window(), "编辑框5"), "5");
  driver::Click(window(), kAddButton);
  TypeBoxes({"屠龙", "60", "200", "4", "06"});
  driver::Click(window(), kAddButton);
  // A one-space name counts as filled; a leading 0 is gone once its box lost the focus.
  EXPECT_EQ(TableRows(), (Rows{{"屠龙", "60", "200", "4", "6"}, {" ", "50", "100", "3", "5"}}));
  EXPECT_EQ(ShownStatus(), kSuccess);
}

// The click on the button takes the focus first, so a typed 0 is already gone when it checks.
TEST_F(DrivenMainWindowTest, AddRefusesATypedZero) {
  TypeBoxes({"木剑", "0", "100", "3", "5"});
  auto message = driver::AnswerNextMessageBox();
  driver::Click(window(), kAddButton);
  ASSERT_TRUE(message->Shown());
  EXPECT_EQ(message->Text(), "中毒几率未填写");
  EXPECT_EQ(Boxes(), (WeaponEntry{"木剑", "", "100", "3", "5"}));
  EXPECT_EQ(Table().RowCount(), 0);
}

}  // namespace
}  // namespace editor::test
