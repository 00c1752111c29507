// What only the Qt backend's dialogs do, answered as a user would: the open-file dialog's own
// filter form and flags, its window kept transient for its owner's, a pattern confirmed in its name
// box, a FIFO chosen (POSIX), the platform's texts from Qt's translations, and the popup menu's Qt
// parent. On Windows the dialogs and menus are the system's own, which do these themselves.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/runtime/DialogFolder.h"
#include "tests/platform/runtime/TestWindow.h"

namespace runtime::test {
namespace {

namespace fs = std::filesystem;

class QtDialogTest : public DialogFolderTest {};

// The filters as Qt holds them (label and patterns), their details hidden so the labels show as
// given; only an existing file taken; the dialog's window transient for its owner's peer, so a
// window manager keeps it above that window, topmost or not.
TEST_F(QtDialogTest, TheQtDialogsFiltersAndFlags) {
  const fs::path file = MakeFile(u8"数据表.txt", "文本 50 100 3 5\r\n");
  LoadedWindow window(DialogForm());
  ASSERT_TRUE(window);
  FileDialog& dialog = window->Dialog("dialog1");
  dialog.SetDialogKind(DialogKind::OpenFile);
  dialog.SetFilter("文本文件(*.txt)|*.txt|所有文件(*.*)|*");
  auto record = AnswerNextFileDialog(file);
  ASSERT_TRUE(dialog.Show());
  EXPECT_TRUE(record->accepted);
  EXPECT_EQ(record->nameFilters,
            (std::vector<std::string>{"文本文件(*.txt) (*.txt)", "所有文件(*.*) (*)"}));
  EXPECT_EQ(record->selectedFilter, "文本文件(*.txt)");  // shown with its label only
  EXPECT_TRUE(record->labelsAsGiven);
  EXPECT_TRUE(record->existingFileOnly);
  EXPECT_TRUE(record->applicationModal);
  EXPECT_EQ(record->owner, window.handle());
  EXPECT_TRUE(record->transientForOwner);
}

// A pattern confirmed in the name box is no file: the list shows the files it matches, in the
// pattern's folder, and the dialog stays open (here it is cancelled after that).
TEST_F(QtDialogTest, APatternConfirmedInTheNameBoxListsTheFilesItMatches) {
  MakeFile("a.txt", "a");
  MakeFile("b.dat", "b");
  LoadedWindow window(DialogForm());
  ASSERT_TRUE(window);
  FileDialog& dialog = window->Dialog("dialog1");
  dialog.SetFilter("文本文件(*.txt)|*.txt|所有文件(*.*)|*");
  auto record = AnswerNextFileDialog(folder_ / "*.dat");
  EXPECT_FALSE(dialog.Show());
  ASSERT_TRUE(record->shown);
  EXPECT_FALSE(record->accepted);
  EXPECT_EQ(record->nameAfterAnswer, "*.dat");
  EXPECT_EQ(record->listFilters, std::vector<std::string>{"*.dat"});
  EXPECT_EQ(dialog.FileName(), "*.txt");
}

// Whatever exists under the chosen name is chosen; the reader refuses it without waiting.
TEST_F(QtDialogTest, AFifoIsChosenAndItsReadIsRefused) {
  const fs::path fifo = folder_ / "pipe.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  LoadedWindow window(DialogForm());
  ASSERT_TRUE(window);
  FileDialog& dialog = window->Dialog("dialog1");
  auto record = AnswerNextFileDialog(fifo);
  ASSERT_TRUE(dialog.Show());
  EXPECT_TRUE(record->accepted);
  EXPECT_EQ(fs::canonical(dialog.ChosenPath().Native()), fs::canonical(fifo));
  EXPECT_FALSE(ReadWholeFile(dialog.ChosenPath()).has_value());
}

struct PlatformTexts {
  const char* locale;
  const char* ok;
  const char* lookIn;
  const char* fileName;
  const char* fileType;
  const char* open;
  const char* cancel;
};

// The message box's button and the file dialog in the user's language, from Qt's translations.
TEST_F(QtDialogTest, PlatformTextsSpeakTheUsersLanguage) {
  const PlatformTexts cases[] = {
      {"zh_CN", "确定", "查找范围：", "文件名称(&N)：", "文件类型：", "打开(&O)", "取消"},
      {"ru_RU", "OK", "Перейти к:", "&Имя файла:", "Типы файлов:", "&Открыть", "Отмена"},
      {"C", "OK", "Look in:", "File &name:", "Files of type:", "&Open", "Cancel"},
  };
  for (const PlatformTexts& c : cases) {
    SCOPED_TRACE(c.locale);
    UseLocale(c.locale);
    Initialise();
    auto message = AnswerNextMessageBox();
    ShowMessage("文件读取失败，数据未改动！", "友情提示", MessageIcon::Exclamation);
    ASSERT_TRUE(message->shown);
    EXPECT_EQ(message->okText, c.ok);

    LoadedWindow window(DialogForm());
    ASSERT_TRUE(window);
    FileDialog& dialog = window->Dialog("dialog1");
    dialog.SetTitle("请选择要打开的文件");
    auto record = AnswerNextFileDialog(std::nullopt);
    EXPECT_FALSE(dialog.Show());
    ASSERT_TRUE(record->shown);
    EXPECT_EQ(record->title, "请选择要打开的文件");  // the tool's own text stays as it is
    EXPECT_EQ(record->lookInLabel, c.lookIn);
    EXPECT_EQ(record->fileNameLabel, c.fileName);
    EXPECT_EQ(record->fileTypeLabel, c.fileType);
    EXPECT_EQ(record->acceptText, c.open);
    EXPECT_EQ(record->rejectText, c.cancel);
  }
  UseLocale("");
  Initialise();
}

// The popup menu belongs to its window (its Qt parent is a widget of the window's), so that it
// stacks with it and goes with it.
TEST_F(QtDialogTest, PopupMenuBelongsToItsWindow) {
  FormSpec form = SmallForm();
  form.menus = {{"菜单", {"删除选中"}}};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  auto menu = ChooseNextPopupItem("删除选中");
  window->ShowPopupMenu("菜单");
  ASSERT_TRUE(menu->shown);
  EXPECT_TRUE(menu->ownedByWindow);
}

}  // namespace
}  // namespace runtime::test
