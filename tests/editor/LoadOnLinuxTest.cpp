// The load command on Linux through the real widgets, where the test driver cannot reach: the
// open-file dialog as Qt shows it, and files only Linux has (one held open by another program,
// one of mode 000, a FIFO). The rest of the load's tests run on every backend.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/OperationStatus.h"
#include "tests/editor/LoadFixtures.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;

class LoadOnLinuxTest : public MainWindowTest {
 protected:
  ScratchDir dir_;
};

TEST_F(LoadOnLinuxTest, TheDialogAsQtShowsIt) {
  const auto file = dir_.File("PoisonWeapon.txt", kFileA);
  auto dialog = rt::AnswerNextFileDialog(file);
  rt::Click(window(), "打开文本按钮");
  ASSERT_TRUE(dialog->shown);
  EXPECT_EQ(dialog->nameFilters,
            (std::vector<std::string>{"文本文件(*.txt) (*.txt)", "所有文件(*.*) (*)"}));
  EXPECT_EQ(dialog->selectedFilter, "文本文件(*.txt)");  // as shown, its patterns hidden
  EXPECT_TRUE(dialog->existingFileOnly);
  EXPECT_TRUE(dialog->applicationModal);
  EXPECT_TRUE(dialog->labelsAsGiven);
  EXPECT_EQ(dialog->owner, window().Handle());  // stacked above the main window
  EXPECT_TRUE(dialog->transientForOwner);
  EXPECT_EQ(TableRows(), kRowsA);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(rt::ShownCell(window(), "超级列表框1", 0, k), kRowsA[0][static_cast<std::size_t>(k)]);
  }

  // The next time the dialog opens in the folder of the file chosen last.
  auto again = rt::AnswerNextFileDialog(std::nullopt);
  rt::Click(window(), "打开文本按钮");
  ASSERT_TRUE(again->shown);
  EXPECT_EQ(again->directory, file.parent_path());
}

// A file another program holds open loads like any other.
TEST_F(LoadOnLinuxTest, HeldFileLoads) {
  const auto held = dir_.File("held.txt", kFileB);
  const int fd = ::open(held.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  LoadThroughButton(&held);
  ::close(fd);
  EXPECT_EQ(TableRows(), kRowsB);
}

// The same through the dialog, for a file whose mode lets nobody read it; root reads any file,
// so this part runs only for other users (the unprivileged export tests run it too).
TEST_F(LoadOnLinuxTest, UnreadableFileThroughTheDialog) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000";
  const auto path = dir_.File("locked.txt", kFileA);
  std::filesystem::permissions(path, std::filesystem::perms::none);
  PutRows(kRowsB);
  auto message = rt::AnswerNextMessageBox();
  LoadThroughButton(&path);
  ASSERT_TRUE(message->shown);
  EXPECT_EQ(message->text, "文件读取失败，数据未改动！");
  EXPECT_EQ(TableRows(), kRowsB);
  EXPECT_EQ(TextBuffer(), "");
  EXPECT_FALSE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kWaiting);
}

// A FIFO chosen in the dialog is reported like any file that cannot be read, at once: the tool
// never waits for a writer, and nothing changes.
TEST_F(LoadOnLinuxTest, FifoThroughTheDialogIsReportedNotWaitedOn) {
  const auto file = dir_.File("a.txt", kFileA);
  LoadThroughButton(&file);
  ASSERT_EQ(TableRows(), kRowsA);
  window().Get("修改武器按钮").SetDisabled(true);
  const std::filesystem::path fifo = dir_.Path() / "pipe.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto message = rt::AnswerNextMessageBox();
  LoadThroughButton(&fifo);
  ASSERT_TRUE(message->shown);
  EXPECT_EQ(message->text, "文件读取失败，数据未改动！");
  EXPECT_EQ(TableRows(), kRowsA);
  EXPECT_EQ(TextBuffer(), kFileA);
  EXPECT_FALSE(ModifyEnabled());
  EXPECT_EQ(ShownStatus(), kWaiting);
}

}  // namespace
}  // namespace editor::test
