// The message box and the open-file dialog on every backend, answered as a user would: what they
// show, their owner and manner, the file chosen, kept and shown the next time, and the current
// directory it leaves.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/runtime/DialogFolder.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

namespace fs = std::filesystem;

class DialogTest : public DialogFolderTest {};

// A box with the title, the text as it is, the exclamation icon only when asked, one OK button,
// no owner, modal for the whole program.
TEST_F(DialogTest, MessageBoxShowsTitleTextIconAndOneOkButton) {
  LoadedWindow other(SmallForm());  // a window of the program the box must keep from input
  ASSERT_TRUE(other);
  struct Case {
    const char* text;
    const char* title;
    MessageIcon icon;
  };
  const Case cases[] = {
      {"文件已生成到软件目录下！", "友情提示", MessageIcon::Exclamation},
      {"<b>不是标记</b>", "", MessageIcon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto box = driver::AnswerNextMessageBox();
    ShowMessage(c.text, c.title, c.icon);
    ASSERT_TRUE(box->Shown());
    EXPECT_EQ(box->Text(), c.text);
    EXPECT_EQ(box->Title(), c.title);
    EXPECT_EQ(box->Exclamation(), c.icon == MessageIcon::Exclamation);
    EXPECT_TRUE(box->OnlyOk());
    EXPECT_FALSE(box->HasOwner());
    EXPECT_TRUE(box->ProgramModal());
  }
}

// Topmost, so that no window of the program covers it, one kept on top included.
TEST_F(DialogTest, MessageBoxIsKeptAboveEveryWindow) {
  LoadedWindow window(SmallForm());
  ASSERT_TRUE(window);
  window->SetAlwaysOnTop(true);
  auto box = driver::AnswerNextMessageBox();
  ShowMessage("文件已生成到软件目录下！", "友情提示", MessageIcon::Exclamation);
  ASSERT_TRUE(box->Shown());
  EXPECT_TRUE(driver::ShownOnTop(*box));
}

TEST_F(DialogTest, ConfirmedFileIsReportedKeptAndShownNextTime) {
  const fs::path file = MakeFile(u8"数据表.txt", "文本 50 100 3 5\r\n");
  LoadedWindow window(DialogForm());
  ASSERT_TRUE(window);
  LoadedWindow other(SmallForm());  // a second window of the program
  ASSERT_TRUE(other);
  FileDialog& dialog = window->Dialog("dialog1");
  dialog.SetDialogKind(DialogKind::OpenFile);
  dialog.SetTitle("请选择要打开的文件");
  dialog.SetFilter("文本文件(*.txt)|*.txt|所有文件(*.*)|*");
  auto answer = driver::AnswerNextFileDialog(file);
  ASSERT_TRUE(dialog.Show());
  EXPECT_TRUE(answer->Shown());
  // The watch sees the dialog close once events are handled again.
  EXPECT_TRUE(driver::WaitUntil([&] { return answer->Accepted(); }));
  EXPECT_EQ(answer->Title(), "请选择要打开的文件");
  const driver::FileDialogDetails details = driver::DetailsOf(*answer);
  // The filter's labels as given, the first one chosen.
  EXPECT_EQ(details.fileTypes, (std::vector<std::string>{"文本文件(*.txt)", "所有文件(*.*)"}));
  EXPECT_EQ(details.selectedFileType, "文本文件(*.txt)");
  EXPECT_FALSE(details.readOnlyOption);
  EXPECT_TRUE(details.programModal);
  // Owned by its window, so it stays above that window, topmost or not.
  EXPECT_EQ(details.owner, window.handle());

  EXPECT_EQ(fs::canonical(dialog.ChosenPath().Native()), fs::canonical(file));
  EXPECT_EQ(dialog.FileName(), FilePath::FromNative(dialog.ChosenPath().Native()).Ansi());
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(folder_));

  auto again = driver::AnswerNextFileDialog(std::nullopt);
  EXPECT_FALSE(dialog.Show());
  EXPECT_TRUE(again->Shown());
  EXPECT_EQ(again->ShownFileName(), "数据表.txt");
  EXPECT_EQ(fs::canonical(driver::DetailsOf(*again).folder), fs::canonical(folder_));
  // A cancelled dialog keeps the last choice.
  EXPECT_EQ(fs::canonical(dialog.ChosenPath().Native()), fs::canonical(file));
}

TEST_F(DialogTest, CancelledDialogReportsNoFile) {
  LoadedWindow window(DialogForm());
  ASSERT_TRUE(window);
  FileDialog& dialog = window->Dialog("dialog1");
  auto answer = driver::AnswerNextFileDialog(std::nullopt);
  EXPECT_FALSE(dialog.Show());
  EXPECT_TRUE(answer->Shown());
  EXPECT_FALSE(answer->Accepted());
  EXPECT_EQ(answer->ShownFileName(), "*.txt");  // the form's file name, shown as it is
  EXPECT_EQ(dialog.FileName(), "*.txt");
}

TEST_F(DialogTest, AFileNamedOutsideGbkStillOpensByItsOwnName) {
  // Hangul has no GBK form: the ANSI name loses it, the chosen path keeps it.
  const fs::path file = MakeFile(u8"무기.txt", "abc");
  LoadedWindow window(DialogForm());
  ASSERT_TRUE(window);
  FileDialog& dialog = window->Dialog("dialog1");
  auto answer = driver::AnswerNextFileDialog(file);
  ASSERT_TRUE(dialog.Show());
  EXPECT_TRUE(driver::WaitUntil([&] { return answer->Accepted(); }));
  const std::optional<bytes::ByteBlock> content = ReadWholeFile(dialog.ChosenPath());
  ASSERT_TRUE(content.has_value());
  EXPECT_EQ(content->text(), "abc");
  EXPECT_FALSE(ReadWholeFile(FilePath::FromAnsi(dialog.FileName())).has_value());
}

}  // namespace
}  // namespace runtime::test
