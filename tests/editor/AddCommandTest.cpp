// The add command through the real widgets: the checks of the boxes in field order with their
// messages, the insertion at the top, and the modify button, the status and the always-on-top
// state after it.
#include <string>

#include "editor/OperationStatus.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/editor/WindowProbe.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;

struct RefusedAdd {
  WeaponEntry boxes;
  std::string message;
};

TEST_F(MainWindowTest, AddChecksTheBoxesInOrder) {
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
    window().Get("修改武器按钮").SetDisabled(true);
    SetOperationStatus(window(), OperationStatus::Busy);
    bool onTopWhileShown = true;
    MessageBoxProbe probe([&] { onTopWhileShown = window().AlwaysOnTop(); });
    auto message = rt::AnswerNextMessageBox();
    rt::Click(window(), "添加武器按钮");
    ASSERT_TRUE(message->shown);
    EXPECT_EQ(message->text, c.message);
    EXPECT_EQ(message->title, "友情提示");
    EXPECT_EQ(message->title, "\xD3\xD1\xC7\xE9\xCC\xE1\xCA\xBE");
    EXPECT_TRUE(message->exclamation);
    EXPECT_TRUE(message->onlyOk);
    EXPECT_TRUE(message->applicationModal);
    EXPECT_FALSE(message->hasParent);
    EXPECT_TRUE(probe.Ran());
    EXPECT_FALSE(onTopWhileShown);
    EXPECT_TRUE(window().AlwaysOnTop());
    EXPECT_EQ(TableRows(), kThreeRows);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_TRUE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kBusy);
  }
}

TEST_F(MainWindowTest, AddInsertsAtTheTopAndKeepsTheSelectedEntry) {
  PutRows(kThreeRows);
  rt::ClickListRow(window(), "超级列表框1", 1);
  const WeaponEntry added = {"屠龙", "60", "200", "4", "6"};
  SetBoxes(added);
  window().Get("修改武器按钮").SetDisabled(true);
  rt::Click(window(), "添加武器按钮");
  EXPECT_EQ(TableRows(), (Rows{added, kThreeRows[0], kThreeRows[1], kThreeRows[2]}));
  EXPECT_EQ(Table().SelectedRow(), 2);
  EXPECT_EQ(Boxes(), WeaponEntry{});
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
  EXPECT_TRUE(window().AlwaysOnTop());

  // A modify right after writes the emptied boxes over the selected entry.
  rt::Click(window(), "修改武器按钮");
  EXPECT_EQ(TableRows(), (Rows{added, kThreeRows[0], WeaponEntry{}, kThreeRows[2]}));
  EXPECT_FALSE(ModifyEnabled());
}

TEST_F(MainWindowTest, AddFromTypedBoxes) {
  for (int times = 0; times < 2; ++times) {
    TypeBoxes({" ", "050", "100", "3", "5"});
    rt::Click(window(), "添加武器按钮");
  }
  // A one-space name counts as filled; the same entry twice gives two rows.
  EXPECT_EQ(TableRows(), (Rows{{" ", "50", "100", "3", "5"}, {" ", "50", "100", "3", "5"}}));
}

// The click on the button takes the focus first, so a typed 0 is already gone when it checks.
TEST_F(MainWindowTest, AddRefusesATypedZero) {
  TypeBoxes({"木剑", "0", "100", "3", "5"});
  auto message = rt::AnswerNextMessageBox();
  rt::Click(window(), "添加武器按钮");
  ASSERT_TRUE(message->shown);
  EXPECT_EQ(message->text, "中毒几率未填写");
  EXPECT_EQ(Boxes(), (WeaponEntry{"木剑", "", "100", "3", "5"}));
  EXPECT_EQ(Table().RowCount(), 0);
}

TEST_F(MainWindowTest, AddWithOnTopUncheckedLeavesItOff) {
  rt::Click(window(), "选择框1");
  SetBoxes({"木剑", "50", "100", "3", "5"});
  rt::Click(window(), "添加武器按钮");
  EXPECT_FALSE(window().AlwaysOnTop());
  EXPECT_FALSE(rt::PeerStaysOnTop(window()));
}

}  // namespace
}  // namespace editor::test
