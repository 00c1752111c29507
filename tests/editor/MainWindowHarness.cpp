/*
 * Opens one main window per test case from the form built with Options(), keeps only its handle
 * and destroys the window through that handle after the case. Every helper reaches the window
 * again through window(), which looks the handle up in the runtime, so a case that closes the
 * window ends any further helper use. Helpers that report a state read it both through the runtime
 * and through the widgets and flag any disagreement. The load and export helpers arm the answer to
 * their dialog or message box before clicking, because that box opens during the click.
 */
#include "tests/editor/MainWindowHarness.h"

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "editor/WeaponBoxes.h"
#include "platform/runtime/Runtime.h"
#include "tests/editor/WeaponTableAccess.h"
#include "tests/editor/WindowProbe.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {

namespace rt = runtime::test;

// Options() is virtual and is called here, where the derived fixture is fully built, so a subclass
// such as CloseButtonTest supplies its own close action. The ASSERTs end SetUp early, and gtest
// then skips the test body. Activation comes after the handle is stored.
void MainWindowTest::SetUp() {
  runtime::Window* opened = runtime::LoadWindow(MainWindowForm(Options()));
  ASSERT_NE(opened, nullptr);
  handle_ = opened->Handle();
  ASSERT_TRUE(rt::ActivateWindow(*opened));
}

// Destroys by handle rather than by reference, because the test body may already have closed the
// window.
void MainWindowTest::TearDown() {
  rt::DestroyNow(handle_);
}

// There is no window to return a reference to, so after recording the failure the process stops
// instead of returning.
runtime::Window& MainWindowTest::window() {
  runtime::Window* open = runtime::WindowOf(handle_);
  if (open == nullptr) {
    ADD_FAILURE() << "the main window is gone";
    std::abort();
  }
  return *open;
}

runtime::ListView& MainWindowTest::Table() {
  return window().List("超级列表框1");
}

// Lets close tests poll with WaitUntil until the runtime no longer knows the handle.
bool MainWindowTest::WindowGone() const {
  return runtime::WindowOf(handle_) == nullptr;
}

Rows MainWindowTest::TableRows() {
  return test::TableRows(Table());
}

void MainWindowTest::PutRows(const Rows& rows) {
  test::PutRows(Table(), rows);
}

WeaponEntry MainWindowTest::Boxes() {
  return BoxTexts(window());
}

void MainWindowTest::SetBoxes(const WeaponEntry& entry) {
  SetBoxTexts(window(), entry);
}

// Pairs field k of the entry with box k of WeaponBoxNames, so both must be in the same field
// order.
void MainWindowTest::TypeBoxes(const WeaponEntry& entry) {
  const auto& boxes = WeaponBoxNames();
  for (std::size_t k = 0; k < boxes.size(); ++k) rt::TypeInto(window(), boxes[k], entry[k]);
}

std::string MainWindowTest::TextBuffer() {
  return window().Get("超级编辑框1").GetText();
}

// Each status box must agree between the runtime's Visible and the widget. The first box that
// disagrees ends the check with a message. Otherwise, for example with the waiting and busy boxes
// both visible, the result is "2 status boxes visible". A comparison against kWaiting then fails
// with a readable reason.
std::string MainWindowTest::ShownStatus() {
  std::string shown;
  int count = 0;
  for (std::string_view name : {kWaiting, kBusy, kSuccess}) {
    const bool visible = window().Get(name).Visible();
    const bool onScreen = rt::WidgetShown(window(), name);
    if (visible != onScreen) return std::string(name) + " visible to the runtime but not on screen";
    if (visible) {
      shown = name;
      ++count;
    }
  }
  if (count != 1) return std::to_string(count) + " status boxes visible";
  return shown;
}

// The runtime's answer is returned. A widget that disagrees adds a non-fatal failure but does not
// change that answer.
bool MainWindowTest::ModifyEnabled() {
  const bool enabled = !window().Get("修改武器按钮").Disabled();
  EXPECT_EQ(enabled, rt::WidgetEnabled(window(), "修改武器按钮"));
  return enabled;
}

// With no file, the dialog is answered with a cancel, and only its showing is checked. Otherwise
// the chooser's own result says whether the file was picked.
void MainWindowTest::LoadThroughButton(const std::filesystem::path* file) {
  if (file == nullptr) {
    auto record = rt::AnswerNextFileDialog(std::nullopt);
    rt::Click(window(), "打开文本按钮");
    EXPECT_TRUE(record->shown);
    return;
  }
  auto answered = ChooseInNextFileDialog(*file);
  rt::Click(window(), "打开文本按钮");
  EXPECT_TRUE(*answered);
}

// The message-box record is armed before the click, so the box the export opens is answered and
// its settings can be read afterwards.
std::string MainWindowTest::ExportThroughButton() {
  auto message = rt::AnswerNextMessageBox();
  rt::Click(window(), "保存文件按钮");
  EXPECT_TRUE(message->shown);
  EXPECT_EQ(message->title, "友情提示");
  EXPECT_TRUE(message->exclamation);
  EXPECT_TRUE(message->onlyOk);
  EXPECT_TRUE(message->applicationModal);
  EXPECT_FALSE(message->hasParent);
  return message->text;
}

}  // namespace editor::test
