// The main window's always-on-top state around a message box with no owner, through the test
// driver on every backend: off while the guard lives, then following `选择框1` as the box is at
// that moment; a window gone meanwhile is left alone.
#include "editor/AlwaysOnTop.h"

#include "editor/FriendlyMessage.h"
#include "editor/MainWindowNames.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

TEST_F(DrivenMainWindowTest, OnTopIsOffWhileTheMessageIsOpenThenFollowsTheCheckBox) {
  for (bool checked : {true, false, true}) {
    SCOPED_TRACE(checked ? "checked" : "unchecked");
    window().Get(kOnTopBox).SetChecked(checked);
    FollowOnTopBox(window());
    bool onTopWhileShown = true;
    auto message = driver::AnswerNextMessageBox(
        [&] { onTopWhileShown = window().AlwaysOnTop() || driver::ShownOnTop(window()); });
    {
      const NotOnTopDuringMessage notOnTop(window());
      ShowFriendlyMessage("提示");
    }
    ASSERT_TRUE(message->Shown());
    EXPECT_FALSE(onTopWhileShown);
    EXPECT_EQ(window().AlwaysOnTop(), checked);
    EXPECT_EQ(driver::ShownOnTop(window()), checked);
  }
}

TEST_F(DrivenMainWindowTest, TheCheckBoxAsItIsAtTheEndDecides) {
  window().Get(kOnTopBox).SetChecked(true);
  FollowOnTopBox(window());
  {
    const NotOnTopDuringMessage notOnTop(window());
    EXPECT_FALSE(window().AlwaysOnTop());
    window().Get(kOnTopBox).SetChecked(false);
  }
  EXPECT_FALSE(window().AlwaysOnTop());
  EXPECT_FALSE(driver::ShownOnTop(window()));
}

TEST_F(DrivenMainWindowTest, AWindowGoneWhileTheMessageIsOpenIsLeftAlone) {
  bool ran = false;
  auto message = driver::AnswerNextMessageBox([&] {
    ran = true;
    driver::DestroyNow(Handle());
  });
  {
    const NotOnTopDuringMessage notOnTop(window());
    ShowFriendlyMessage("提示");
  }
  EXPECT_TRUE(ran);
  EXPECT_TRUE(WindowGone());
}

}  // namespace
}  // namespace editor::test
