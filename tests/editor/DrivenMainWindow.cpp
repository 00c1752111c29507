/*
 * Opens the main window from its form for each case, keeps only its handle, and looks the window
 * up again on every access, so a window destroyed mid-case is reported instead of used. The
 * helpers read and fill the table and boxes as weapon entries. They press the load and export
 * buttons through the driver, with each dialog's answer registered before the click that opens it.
 * They also check that the status boxes and the modify button agree between the runtime's state
 * and the screen.
 */
#include "tests/editor/DrivenMainWindow.h"

#include <cstdlib>

#include "editor/MainWindowForm.h"
#include "editor/WeaponBoxes.h"
#include "platform/runtime/Runtime.h"
#include "tests/editor/WeaponTableAccess.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {

namespace driver = runtime::driver;

const Rows kThreeRows = {
    {"木剑", "50", "100", "3", "5"},
    {"青铜剑", "20", "", "", ""},
    {"炼狱", "abc", "\x81\x30", "\xEF\xBB\xBF", "-7"},  // letters, invalid GBK, a UTF-8 BOM
};

// The runtime is initialised before the form loads. A window that fails to open or to activate
// fails SetUp.
void DrivenMainWindowTest::SetUp() {
  runtime::Initialise();
  runtime::Window* opened = runtime::LoadWindow(MainWindowForm());
  ASSERT_NE(opened, nullptr);
  handle_ = opened->Handle();
  ASSERT_TRUE(driver::ActivateWindow(*opened));
}

void DrivenMainWindowTest::TearDown() {
  driver::DestroyNow(handle_);
}

// A fatal gtest assertion only returns from the current function, and this one must return a
// reference, so a missing window records a failure and aborts the process.
runtime::Window& DrivenMainWindowTest::window() {
  runtime::Window* open = runtime::WindowOf(handle_);
  if (open == nullptr) {
    ADD_FAILURE() << "the main window is gone";
    std::abort();
  }
  return *open;
}

bool DrivenMainWindowTest::WindowGone() const {
  return runtime::WindowOf(handle_) == nullptr;
}

runtime::ListView& DrivenMainWindowTest::Table() {
  return window().List(kTable);
}

DrivenMainWindowTest::Rows DrivenMainWindowTest::TableRows() {
  return test::TableRows(Table());
}

void DrivenMainWindowTest::PutRows(const Rows& rows) {
  test::PutRows(Table(), rows);
}

WeaponEntry DrivenMainWindowTest::Boxes() {
  return BoxTexts(window());
}

void DrivenMainWindowTest::SetBoxes(const WeaponEntry& entry) {
  SetBoxTexts(window(), entry);
}

// Field k is typed into the box at WeaponBoxNames()[k], so the entry's order must match that list.
void DrivenMainWindowTest::TypeBoxes(const WeaponEntry& entry) {
  const auto& boxes = WeaponBoxNames();
  for (std::size_t k = 0; k < boxes.size(); ++k) driver::TypeInto(window(), boxes[k], entry[k]);
}

std::string DrivenMainWindowTest::TextBuffer() {
  return window().Get("超级编辑框1").GetText();
}

// A null `file` answers the dialog with nullopt, a cancel, so acceptance is checked only when a
// file was given.
void DrivenMainWindowTest::LoadThroughButton(const std::filesystem::path* file) {
  auto dialog = driver::AnswerNextFileDialog(file != nullptr ? std::optional(*file) : std::nullopt);
  driver::Click(window(), kLoadButton);
  EXPECT_TRUE(dialog->Shown());
  if (file != nullptr) {
    EXPECT_TRUE(dialog->Accepted()) << *file;
  }
}

std::string DrivenMainWindowTest::ExportThroughButton(std::function<void()> whileShown) {
  auto message = driver::AnswerNextMessageBox(std::move(whileShown));
  driver::Click(window(), "保存文件按钮");
  EXPECT_TRUE(message->Shown());
  EXPECT_EQ(message->Title(), "友情提示");
  EXPECT_TRUE(message->Exclamation());
  EXPECT_TRUE(message->OnlyOk());
  EXPECT_TRUE(message->ProgramModal());
  EXPECT_FALSE(message->HasOwner());
  return message->Text();
}

// The three names are checked in order, and the first runtime/screen mismatch returns at once. If,
// for example, busy and success are both visible, the result is "2 status boxes visible", so a
// comparison with a name fails with readable text.
std::string DrivenMainWindowTest::ShownStatus() {
  std::string shown;
  int count = 0;
  for (std::string_view name : {std::string_view("等待数据标签"), kBusy, kSuccess}) {
    const bool visible = window().Get(name).Visible();
    if (visible != driver::ShownOnScreen(window(), name)) {
      return std::string(name) + (visible ? " visible to the runtime but not on screen"
                                          : " on screen but not visible to the runtime");
    }
    if (visible) {
      shown = name;
      ++count;
    }
  }
  if (count != 1) return std::to_string(count) + " status boxes visible";
  return shown;
}

// A mismatch is recorded without stopping the case; the runtime's state is still returned.
bool DrivenMainWindowTest::ModifyEnabled() {
  const bool enabled = !window().Get(kModifyButton).Disabled();
  EXPECT_EQ(enabled, driver::ShownEnabled(window(), kModifyButton));
  return enabled;
}

}  // namespace editor::test
