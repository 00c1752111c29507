// The load command through the test driver, on every backend: the open-file dialog answered from
// the test, the text buffer, the weapon table rebuilt by the reader, the modify button and the
// status; and what it does when the dialog is cancelled or the file cannot be read (nothing is
// lost either way).
#include <filesystem>
#include <string>
#include <vector>

#include "editor/LoadCommand.h"
#include "editor/OperationStatus.h"
#include "editor/WeaponFile.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/editor/LoadFixtures.h"
#include "tests/editor/ScratchFiles.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

class LoadTest : public DrivenMainWindowTest {
 protected:
  ScratchDir dir_;
};

TEST_F(LoadTest, ButtonLoadsTheChosenFile) {
  const auto file = dir_.File("PoisonWeapon.txt", kFileA);
  auto dialog = driver::AnswerNextFileDialog(file);
  driver::Click(window(), kLoadButton);
  ASSERT_TRUE(dialog->Shown());
  EXPECT_TRUE(dialog->Accepted());
  EXPECT_EQ(dialog->Title(), "请选择要打开的文件");
  EXPECT_EQ(dialog->ShownFileName(), "*.txt");  // the first time, the form's file name
  EXPECT_EQ(TableRows(), kRowsA);
  EXPECT_EQ(TextBuffer(), kFileA);
  EXPECT_EQ(Table().SelectedRow(), -1);
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
  // The dialog makes the chosen file's folder the current directory.
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), file.parent_path()));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(driver::ShownCell(window(), kTable, 3, k), kRowsA[3][static_cast<std::size_t>(k)]);
  }

  // The next time the dialog opens it shows the file chosen last.
  auto again = driver::AnswerNextFileDialog(std::nullopt);
  driver::Click(window(), kLoadButton);
  ASSERT_TRUE(again->Shown());
  EXPECT_EQ(again->ShownFileName(), "PoisonWeapon.txt");
}

TEST_F(LoadTest, MenuItemLoadsToo) {
  const auto file = dir_.File("a.txt", kFileA);
  auto menu = driver::ChooseNextPopupItem("导入数据");
  auto dialog = driver::AnswerNextFileDialog(file);
  driver::ClickListEmptySpace(window(), kTable, driver::Button::Right);
  ASSERT_TRUE(menu->Shown());
  ASSERT_TRUE(dialog->Shown());
  EXPECT_EQ(TableRows(), kRowsA);
  EXPECT_EQ(ShownStatus(), kSuccess);
}

TEST_F(LoadTest, SecondFileReplacesTheFirst) {
  const auto a = dir_.File("a.txt", kFileA);
  const auto b = dir_.File("b.dat", kFileB);  // any name, through the all-files entry
  LoadThroughButton(&a);
  LoadThroughButton(&b);
  EXPECT_EQ(TableRows(), kRowsB);
  EXPECT_EQ(TextBuffer(), kFileB);
}

TEST_F(LoadTest, LoadClearsTheSelectionAndKeepsTheBoxes) {
  PutRows(kRowsB);
  driver::ClickListRow(window(), kTable, 0);
  const auto a = dir_.File("a.txt", kFileA);
  LoadThroughButton(&a);
  EXPECT_EQ(Table().SelectedRow(), -1);
  EXPECT_EQ(Boxes(), kRowsB[0]);
  EXPECT_TRUE(ModifyEnabled());
  driver::Click(window(), kModifyButton);  // no row picked since: nothing changes
  EXPECT_EQ(TableRows(), kRowsA);
}

TEST_F(LoadTest, ThousandLinesInFileOrder) {
  std::string file;
  Rows rows;
  for (int i = 0; i < 1000; ++i) {
    const std::string n = std::to_string(i);
    rows.push_back({"剑" + n, n, std::to_string(i * 2), "3", "5"});
    file += rows.back()[0] + " " + n + " " + rows.back()[2] + " 3 5\r\n";
  }
  const auto path = dir_.File("1000.txt", file);
  LoadThroughButton(&path);
  EXPECT_EQ(TableRows(), rows);
  EXPECT_EQ(driver::ShownCell(window(), kTable, 999, 0), "剑999");
}

// Cancelling changes nothing: not the hand-made rows, the text buffer, the selection or the
// modify button; the status is the waiting one the command starts with.
TEST_F(LoadTest, CancelKeepsEverything) {
  const auto a = dir_.File("a.txt", kFileA);
  LoadThroughButton(&a);
  SetBoxes({"手工", "1", "2", "3", "4"});
  driver::Click(window(), kAddButton);
  driver::ClickListRow(window(), kTable, 2);
  driver::Click(window(), kModifyButton);  // the button is disabled after a modify
  Rows edited = TableRows();
  ASSERT_EQ(edited.size(), kRowsA.size() + 1);
  ASSERT_EQ(ShownStatus(), kSuccess);

  LoadThroughButton(nullptr);
  EXPECT_EQ(TableRows(), edited);
  EXPECT_EQ(TextBuffer(), kFileA);
  EXPECT_EQ(Table().SelectedRow(), 2);
  EXPECT_FALSE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kWaiting);
}

TEST_F(LoadTest, CancelRightAfterTheStart) {
  SetBoxes({"手工", "1", "2", "3", "4"});
  driver::Click(window(), kAddButton);
  LoadThroughButton(nullptr);
  EXPECT_EQ(TableRows(), (Rows{{"手工", "1", "2", "3", "4"}}));
  EXPECT_EQ(TextBuffer(), "");
  EXPECT_TRUE(ModifyEnabled());  // from the add
  EXPECT_EQ(ShownStatus(), kWaiting);
}

// A weapon file opened for reading only: a write-protected file loads like any other.
TEST_F(LoadTest, WriteProtectedFileLoads) {
  const auto path = dir_.File("readonly.txt", kFileA);
  std::filesystem::permissions(path,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  LoadThroughButton(&path);
  EXPECT_EQ(TableRows(), kRowsA);
  EXPECT_EQ(ShownStatus(), kSuccess);
}

// A file that cannot be read is reported and changes nothing; here the steps after the dialog are
// given a directory as the chosen file.
TEST_F(LoadTest, UnreadableFileIsReportedAndChangesNothing) {
  ASSERT_TRUE(LoadWeaponFile(window(), runtime::FilePath::FromNative(dir_.File("a.txt", kFileA))));
  Table().InsertRow(0, "手工");  // a row made by hand
  window().Get(kModifyButton).SetDisabled(true);
  const Rows before = TableRows();

  bool onTopWhileShown = true;
  auto message = driver::AnswerNextMessageBox(
      [&] { onTopWhileShown = window().AlwaysOnTop() || driver::ShownOnTop(window()); });
  EXPECT_FALSE(LoadWeaponFile(window(), runtime::FilePath::FromNative(dir_.Path())));
  ASSERT_TRUE(message->Shown());
  EXPECT_EQ(message->Text(), "文件读取失败，数据未改动！");
  EXPECT_EQ(message->Title(), "友情提示");
  EXPECT_TRUE(message->Exclamation());
  EXPECT_TRUE(message->OnlyOk());
  EXPECT_FALSE(message->HasOwner());
  EXPECT_FALSE(onTopWhileShown);
  EXPECT_TRUE(window().AlwaysOnTop());
  EXPECT_EQ(TableRows(), before);
  EXPECT_EQ(TextBuffer(), kFileA);
  EXPECT_FALSE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kWaiting);
}

TEST_F(LoadTest, EmptyFileGivesAnEmptyTable) {
  PutRows(kRowsB);
  const auto path = dir_.File("empty.txt", "");
  LoadThroughButton(&path);
  EXPECT_EQ(TableRows(), Rows{});
  EXPECT_EQ(TextBuffer(), "");
  EXPECT_TRUE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kSuccess);
}

// Cells and the text buffer hold exactly the reader's bytes: letters, invalid GBK, a byte-order
// mark, a 0x20 in the second place of a double-byte character, lone CR and LF, a NUL that ends
// the text.
TEST_F(LoadTest, BytesArriveUnchanged) {
  const struct {
    std::string file;
    std::string text;
    Rows rows;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "ab 5x \x81\x30 \x80\xFF -7\r\n",
       "\xEF\xBB\xBF"
       "ab 5x \x81\x30 \x80\xFF -7\r\n",
       {{"\xEF\xBB\xBF"
         "ab",
         "5x", "\x81\x30", "\x80\xFF", "-7"}}},
      // The mark's bytes pair up as double-byte characters, so here its last byte takes the
      // first byte of 木 along and the pairs go on over the space after 剑.
      {"\xEF\xBB\xBF木剑 5x 1\r\n",
       "\xEF\xBB\xBF木剑 5x 1\r\n",
       {{"\xEF\xBB\xBF木剑 5x", "1", "", "", ""}}},
      {"a\nb 1\rc 2\r\nd",
       "a\nb 1\rc 2\r\nd",
       {{"a\nb", "1\rc", "2", "", ""}, {"d", "", "", "", ""}}},
      {"\x81\x20x y\r\n", "\x81\x20x y\r\n", {{"\x81\x20x", "y", "", "", ""}}},
      {std::string("w 1\r\nv\0 2\r\n", 11),
       "w 1\r\nv",
       {{"w", "1", "", "", ""}, {"v", "", "", "", ""}}},
      {"\r\n", "\r\n", {{"", "", "", "", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto path = dir_.File("bytes.txt", c.file);
    LoadThroughButton(&path);
    EXPECT_EQ(TextBuffer(), c.text);
    EXPECT_EQ(TableRows(), c.rows);
    EXPECT_EQ(TableRows(), ReadWeaponFile(c.file));
  }
}

// A file name that GBK cannot express still opens, by its own name on disk.
TEST_F(LoadTest, NameOutsideGbkOpens) {
  const auto path = dir_.Path() / std::filesystem::path(u8"武器\u00e9\u0e01\u0416.txt");
  WriteFileBytes(path, kFileB);
  LoadThroughButton(&path);
  EXPECT_EQ(TableRows(), kRowsB);
}

}  // namespace
}  // namespace editor::test
