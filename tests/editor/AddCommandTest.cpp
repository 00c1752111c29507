// The add command through the test driver, on every backend: an empty box refuses the add with
// its field's message (exclamation, OK alone, no owner, modal for the program, the window off
// the topmost band while it is open) and changes nothing; a full add puts the five texts at the
// top, keeps the selected entry, empties the boxes and shows success; typed boxes go through the
// integer filter and the rewrite the button's focus gives.
#include <string>

#include "editor/OperationStatus.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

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
  PutRows(kThreeRows);
  for (const RefusedAdd& c : cases) {
    SCOPED_TRACE(c.message);
    SetBoxes(c.boxes);
    window().Get(kModifyButton).SetDisabled(true);
    SetOperationStatus(window(), OperationStatus::Busy);
    bool onTopWhileShown = true;
    auto message = driver::AnswerNextMessageBox(
        [&] { onTopWhileShown = window().AlwaysOnTop() || driver::ShownOnTop(window()); });
    driver::Click(window(), kAddButton);
    ASSERT_TRUE(message->Shown());
    EXPECT_EQ(message->Text(), c.message);
    EXPECT_EQ(message->Title(), "友情提示");
    EXPECT_EQ(message->Title(), "\xD3\xD1\xC7\xE9\xCC\xE1\xCA\xBE");
    EXPECT_TRUE(message->Exclamation());
    EXPECT_TRUE(message->OnlyOk());
    EXPECT_TRUE(message->ProgramModal());
    EXPECT_FALSE(message->HasOwner());
    EXPECT_FALSE(onTopWhileShown);
    EXPECT_TRUE(window().AlwaysOnTop());
    EXPECT_TRUE(driver::ShownOnTop(window()));
    EXPECT_EQ(TableRows(), kThreeRows);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_TRUE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kBusy);
  }
}

TEST_F(DrivenMainWindowTest, AddInsertsAtTheTopAndKeepsTheSelectedEntry) {
  PutRows(kThreeRows);
  driver::ClickListRow(window(), kTable, 1);
  ASSERT_EQ(Table().SelectedRow(), 1);
  const WeaponEntry added = {"屠龙", "60", "200", "4", "6"};
  SetBoxes(added);
  window().Get(kModifyButton).SetDisabled(true);
  auto message = driver::AnswerNextMessageBox();
  driver::Click(window(), kAddButton);
  EXPECT_FALSE(message->Shown());
  EXPECT_EQ(TableRows(), (Rows{added, kThreeRows[0], kThreeRows[1], kThreeRows[2]}));
  EXPECT_EQ(Table().SelectedRow(), 2);
  EXPECT_EQ(Boxes(), WeaponEntry{});
  for (const char* box : {"编辑框1", "编辑框5"}) EXPECT_EQ(driver::ShownText(window(), box), "");
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
  EXPECT_TRUE(window().AlwaysOnTop());

  // A modify right after writes the emptied boxes over the selected entry.
  driver::Click(window(), kModifyButton);
  EXPECT_EQ(TableRows(), (Rows{added, kThreeRows[0], WeaponEntry{}, kThreeRows[2]}));
  EXPECT_FALSE(ModifyEnabled());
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
  // The same entry once more gives a row of its own.
  TypeBoxes({"屠龙", "60", "200", "4", "06"});
  driver::Click(window(), kAddButton);
  // A one-space name counts as filled; a leading 0 is gone once its box lost the focus.
  const WeaponEntry dragon = {"屠龙", "60", "200", "4", "6"};
  EXPECT_EQ(TableRows(), (Rows{dragon, dragon, {" ", "50", "100", "3", "5"}}));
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

TEST_F(DrivenMainWindowTest, AddWithOnTopUncheckedLeavesItOff) {
  driver::Click(window(), kOnTopBox);
  ASSERT_FALSE(driver::ShownOnTop(window()));
  SetBoxes({"木剑", "50", "100", "3", "5"});
  driver::Click(window(), kAddButton);
  EXPECT_FALSE(window().AlwaysOnTop());
  EXPECT_FALSE(driver::ShownOnTop(window()));
}

}  // namespace
}  // namespace editor::test
