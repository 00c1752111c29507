// The main window's always-on-top state around a message box with no owner: off while the guard
// lives, then following `选择框1` as the box is at that moment; a window gone meanwhile is left
// alone.
#include "editor/AlwaysOnTop.h"

#include "editor/FriendlyMessage.h"
#include "editor/MainWindowNames.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/editor/WindowProbe.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;

TEST_F(MainWindowTest, OnTopIsOffWhileTheMessageIsOpenThenFollowsTheCheckBox) {
  for (bool checked : {true, false, true}) {
    SCOPED_TRACE(checked ? "checked" : "unchecked");
    window().Get(kOnTopBox).SetChecked(checked);
    FollowOnTopBox(window());
    bool onTopWhileShown = true;
    MessageBoxProbe probe(
        [&] { onTopWhileShown = window().AlwaysOnTop() || rt::PeerStaysOnTop(window()); });
    auto message = rt::AnswerNextMessageBox();
    {
      const NotOnTopDuringMessage notOnTop(window());
      ShowFriendlyMessage("提示");
    }
    ASSERT_TRUE(message->shown);
    EXPECT_TRUE(probe.Ran());
    EXPECT_FALSE(onTopWhileShown);
    EXPECT_EQ(window().AlwaysOnTop(), checked);
    EXPECT_EQ(rt::PeerStaysOnTop(window()), checked);
  }
}

TEST_F(MainWindowTest, TheCheckBoxAsItIsAtTheEndDecides) {
  window().Get(kOnTopBox).SetChecked(true);
  FollowOnTopBox(window());
  {
    const NotOnTopDuringMessage notOnTop(window());
    EXPECT_FALSE(window().AlwaysOnTop());
    window().Get(kOnTopBox).SetChecked(false);
  }
  EXPECT_FALSE(window().AlwaysOnTop());
  EXPECT_FALSE(rt::PeerStaysOnTop(window()));
}

TEST_F(MainWindowTest, AWindowGoneWhileTheMessageIsOpenIsLeftAlone) {
  MessageBoxProbe probe([&] { rt::DestroyNow(handle_); });
  auto message = rt::AnswerNextMessageBox();
  {
    const NotOnTopDuringMessage notOnTop(window());
    ShowFriendlyMessage("提示");
  }
  EXPECT_TRUE(probe.Ran());
  EXPECT_TRUE(WindowGone());
}

}  // namespace
}  // namespace editor::test
