// Clicked on buttons and check boxes, the popup menu with its items chosen by either mouse
// button, and the order of an integer box's rewrite and a button's click.
#include <string>
#include <vector>

#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

// Records the bindings' entries in the order they run. Each test declares it before the window, so
// it outlives every binding that writes to it.
struct Log {
  std::vector<std::string> events;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Every binding writes into the log. A right click on the list opens the menu "菜单", and each of
// its three items logs its own name.
FormSpec EventsForm(Log& log) {
  FormSpec form = SmallForm(389, 300);
  // clang-format off
  form.controls = {
    {.name = "box2", .kind = ControlKind::EditBox, .left = 10, .top = 10, .width = 90, .height = 24, .input = InputKind::Integer},
    {.name = "add", .kind = ControlKind::PushButton, .left = 110, .top = 10, .width = 60, .height = 24, .text = "添加项目"},
    {.name = "check1", .kind = ControlKind::CheckBox, .left = 180, .top = 10, .width = 60, .height = 24, .text = "置顶", .checked = true},
    {.name = "list", .kind = ControlKind::ListView, .left = 0, .top = 50, .width = 384, .height = 150, .columns = {{"项目名称", 100, Align::Left}}},
  };
  // clang-format on
  form.menus = {{"菜单", {"导入数据", "删除选中", "全部删除"}}};
  // Makes a binding that logs a fixed text. The text is captured by value; the log is captured by
  // reference.
  auto note = [&log](std::string what) {
    return [&log, what](Window&) { log.events.push_back(what); };
  };
  form.bindings = {
      {Event::Clicked, "add",
       [&log](Window& window) { log.events.push_back("clicked " + window.Get("box2").GetText()); }},
      {Event::Clicked, "check1",
       [&log](Window& window) {
         log.events.push_back(window.Get("check1").Checked() ? "checked" : "unchecked");
       }},
      {Event::ListRightClick, "list",
       [&log](Window& window) {
         // ShowPopupMenu does not return until the menu closes, so "menu" and "menu closed"
         // bracket any item's entry.
         log.events.push_back("menu");
         window.ShowPopupMenu("菜单");
         log.events.push_back("menu closed");
       }},
      {Event::MenuItem, "导入数据", note("导入数据")},
      {Event::MenuItem, "删除选中", note("删除选中")},
      {Event::MenuItem, "全部删除", note("全部删除")},
  };
  return form;
}
#pragma GCC diagnostic pop

class EventsTest : public RuntimeTest {};

TEST_F(EventsTest, ButtonClickRunsItsBindingOnce) {
  Log log;
  LoadedWindow window(EventsForm(log));
  ASSERT_TRUE(window);
  driver::Click(*window, "add");
  driver::Click(*window, "add");
  // box2 was never typed into, so both entries end in an empty text.
  EXPECT_EQ(log.events, (std::vector<std::string>{"clicked ", "clicked "}));
}

TEST_F(EventsTest, CheckBoxHasItsNewStateWhenTheBindingRuns) {
  Log log;
  LoadedWindow window(EventsForm(log));
  ASSERT_TRUE(window);
  driver::Click(*window, "check1");
  driver::Click(*window, "check1");
  window->Get("check1").SetChecked(false);  // no binding for a state set by the system
  // check1 starts checked, so the first click logs "unchecked"; the SetChecked call adds nothing.
  EXPECT_EQ(log.events, (std::vector<std::string>{"unchecked", "checked"}));
}

TEST_F(EventsTest, AButtonClickFindsTheIntegerBoxAlreadyRewritten) {
  Log log;
  LoadedWindow window(EventsForm(log));
  ASSERT_TRUE(window);
  if (!driver::ActivateWindow(*window)) GTEST_SKIP() << "the platform gives no window the focus";
  // The click takes the focus from box2, so "007" is already "7" when the binding reads it, and
  // the later "0" is rewritten to an empty text.
  driver::TypeInto(*window, "box2", "007");
  driver::Click(*window, "add");
  window->Get("box2").SetText("");
  driver::TypeInto(*window, "box2", "0");
  driver::Click(*window, "add");
  EXPECT_EQ(log.events, (std::vector<std::string>{"clicked 7", "clicked "}));
}

TEST_F(EventsTest, PopupMenuItemChosenRunsItsBinding) {
  struct Case {
    const char* item;
    driver::Button button;
  };
  for (const Case& c :
       {Case{"删除选中", driver::Button::Left}, Case{"全部删除", driver::Button::Right},
        Case{"导入数据", driver::Button::Left}}) {
    SCOPED_TRACE(c.item);
    Log log;
    LoadedWindow window(EventsForm(log));
    ASSERT_TRUE(window);
    // The answer is set up before the right click, because the menu's loop holds control until an
    // item is chosen; items are taken with either mouse button.
    auto menu = driver::ChooseNextPopupItem(c.item, c.button);
    driver::ClickListEmptySpace(*window, "list", driver::Button::Right);
    // Waits for all three entries: "menu", the item, "menu closed".
    ASSERT_TRUE(driver::WaitUntil([&] { return log.events.size() >= 3; }, 3000));
    EXPECT_TRUE(menu->Shown());
    EXPECT_EQ(menu->Items(), (std::vector<std::string>{"导入数据", "删除选中", "全部删除"}));
    // The menu opens 3 pixels right of and below the cursor.
    EXPECT_EQ(menu->Place().left, menu->Place().cursorX + 3);
    EXPECT_EQ(menu->Place().top, menu->Place().cursorY + 3);
    // The chosen item's binding runs before ShowPopupMenu returns.
    EXPECT_EQ(log.events, (std::vector<std::string>{"menu", c.item, "menu closed"}));
  }
}

TEST_F(EventsTest, PopupMenuClosedWithoutAChoiceRunsNothing) {
  Log log;
  LoadedWindow window(EventsForm(log));
  ASSERT_TRUE(window);
  // An empty name closes the menu without choosing any item.
  auto menu = driver::ChooseNextPopupItem("");
  driver::ClickListEmptySpace(*window, "list", driver::Button::Right);
  ASSERT_TRUE(driver::WaitUntil([&] { return log.events.size() >= 2; }, 3000));
  // More event processing after "menu closed" gives any late item binding a chance to show up in
  // the log.
  driver::ProcessEvents(20);
  EXPECT_TRUE(menu->Shown());
  EXPECT_EQ(log.events, (std::vector<std::string>{"menu", "menu closed"}));
}

}  // namespace
}  // namespace runtime::test
