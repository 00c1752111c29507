// Files that are not weapon files, through the load command: each gives either the rows the
// weapon file reader's rules give (with the status at success) or the unreadable-file message
// with the table, the text buffer and the modify button as they were; none crashes, hangs or
// reports success for a failure. Files the open-file dialog takes go through the dialog; a file
// that vanishes after the dialog and a directory are given to the steps that follow it.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "editor/LoadCommand.h"
#include "editor/WeaponFile.h"
#include "tests/editor/DrivenMainWindow.h"
#include "tests/editor/ScratchFiles.h"
#include "tests/support/driver/Driver.h"

namespace editor::test {
namespace {

namespace driver = runtime::driver;

const std::string kLoaded = "木剑 50 100 3 5\r\n";

// Bytes no text editor would make: a picture's signature, NULs after lead bytes, lone CRs and LFs,
// CR LF pairs, 0x1A in the second place of a double-byte character, and every byte value.
std::string BinaryBytes() {
  std::string bytes = "\x89PNG\r\n\x1A\n";
  bytes = "\x81\x1A \x82\r\n\r\r\n\n \xFF\xFE  \r\n" + bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  return bytes;
}

enum class Path { DialogTakes, AfterDialog };

struct BadInput {
  const char* name;
  // Makes the file in `dir` and returns the path to load.
  std::function<std::filesystem::path(ScratchDir& dir)> make;
  Path through;
  bool unreadable;
  bool unreadableByItsMode{false};  // root reads it all the same
};

// A case reads as its name in test output.
void PrintTo(const BadInput& input, std::ostream* out) {
  *out << input.name;
}

const BadInput kCases[] = {
    {"vanished",
     [](ScratchDir& dir) {
       const auto path = dir.File("gone.txt", kLoaded);
       std::filesystem::remove(path);
       return path;
     },
     Path::AfterDialog, true},
    {"directory", [](ScratchDir& dir) { return dir.Path(); }, Path::AfterDialog, true},
    {"no_read_permission",
     [](ScratchDir& dir) {
       const auto path = dir.File("locked.txt", kLoaded);
       std::filesystem::permissions(path, std::filesystem::perms::none);
       return path;
     },
     Path::DialogTakes, true, true},
    {"zero_bytes", [](ScratchDir& dir) { return dir.File("empty.txt", ""); }, Path::DialogTakes,
     false},
    {"nul_bytes_only",
     [](ScratchDir& dir) { return dir.File("nuls.txt", std::string(65536, '\0')); },
     Path::DialogTakes, false},
    {"ctrl_z_only",
     [](ScratchDir& dir) { return dir.File("ctrlz.txt", std::string(65536, '\x1A')); },
     Path::DialogTakes, false},
    {"binary", [](ScratchDir& dir) { return dir.File("picture.png", BinaryBytes()); },
     Path::DialogTakes, false},
};

class BadInputTest : public DrivenMainWindowTest, public ::testing::WithParamInterface<BadInput> {
 protected:
  ScratchDir dir_;
};

TEST_P(BadInputTest, ClearAnswerAndNothingLost) {
  const BadInput& input = GetParam();
  // What a user has before: a loaded file, a row added by hand, the modify button disabled.
  ASSERT_TRUE(LoadWeaponFile(window(), runtime::FilePath::FromNative(dir_.File("a.txt", kLoaded))));
  Table().InsertRow(0, "手工");
  window().Get(kModifyButton).SetDisabled(true);
  const Rows before = TableRows();

  const std::filesystem::path path = input.make(dir_);
  if (input.unreadableByItsMode && std::ifstream(path).is_open()) {
    GTEST_SKIP() << "this user (root) reads a file of mode 000";
  }
  const std::string bytes = input.unreadable ? std::string() : FileBytes(path);
  std::unique_ptr<driver::MessageBoxAnswer> message;
  if (input.unreadable) message = driver::AnswerNextMessageBox();
  if (input.through == Path::DialogTakes) {
    LoadThroughButton(&path);
  } else {
    EXPECT_FALSE(LoadWeaponFile(window(), runtime::FilePath::FromNative(path)));
  }

  if (input.unreadable) {
    ASSERT_TRUE(message->Shown());
    EXPECT_EQ(message->Text(), "文件读取失败，数据未改动！");
    EXPECT_EQ(TableRows(), before);
    EXPECT_EQ(TextBuffer(), kLoaded);
    EXPECT_FALSE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kWaiting);
  } else {
    EXPECT_EQ(TableRows(), ReadWeaponFile(bytes));
    EXPECT_EQ(TextBuffer(), WeaponFileText(bytes));
    EXPECT_TRUE(ModifyEnabled());
    EXPECT_EQ(ShownStatus(), kSuccess);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                           return std::string(info.param.name);
                         });

// The binary file's rows are the reader's, not nothing: the bytes hold CR LF pairs.
TEST(BadInputBytes, BinaryFileHasLines) {
  EXPECT_GT(ReadWeaponFile(BinaryBytes()).size(), 2u);
}

}  // namespace
}  // namespace editor::test
