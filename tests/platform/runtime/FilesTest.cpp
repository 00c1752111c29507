// Whole-file services, their promises on every system: a read gives the whole file or nothing,
// a write replaces the whole file or fails with the old one untouched and nothing left beside
// it, ANSI paths name files in the system's own characters, and the executable's directory is the
// program's own and the current directory after start-up. What one system alone has (modes,
// FIFOs and devices, sharing modes, long paths) is tested in that system's own file.
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/runtime/Runtime.h"
#include "tests/platform/runtime/FilesFixture.h"
#include "tests/platform/runtime/FilesSystem.h"
#include "tests/support/program/ProgramFile.h"

namespace runtime::test {
namespace {

namespace fs = std::filesystem;

// A literal's bytes, zero bytes inside it included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

class FilesTest : public ScratchFilesTest {};

TEST_F(FilesTest, ReadGivesTheWholeFileOrNothing) {
  // GBK texts, line ends, the old end-of-file mark, a zero byte and a byte GBK never uses.
  const struct {
    const char* name;
    std::string content;
  } files[] = {
      {"text.txt", Bytes("文本 50\r\n\0\xff")},
      {"weapon.txt", Bytes("\xC4\xBE\xBD\xA3,50\r\n\x1A\0tail")},
      {"empty.txt", ""},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    Make(file.name, file.content);
    const auto read = ReadWholeFile(Path(file.name));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text(), file.content);
    EXPECT_EQ(read->size(), file.content.size());
  }

  Make("ro.txt", "只读");
  MakeReadOnly(folder() / "ro.txt");
  const auto readOnly = ReadWholeFile(Path("ro.txt"));
  ASSERT_TRUE(readOnly.has_value());
  EXPECT_EQ(readOnly->text(), "只读");

  EXPECT_FALSE(ReadWholeFile(Path("missing.txt")).has_value());
  EXPECT_FALSE(fs::exists(folder() / "missing.txt"));  // never created
  fs::create_directory(folder() / "folder");
  EXPECT_FALSE(ReadWholeFile(Path("folder")).has_value());
  EXPECT_FALSE(ReadWholeFile(FilePath::FromNative(folder())).has_value());
  EXPECT_FALSE(ReadWholeFile(FilePath()).has_value());
}

TEST_F(FilesTest, ReadOfAFileThisProgramCannotOpenGivesNothing) {
  Make("locked.txt", "kept");
  {
    Unreadable unreadable(folder() / "locked.txt");
    ASSERT_TRUE(unreadable.Holds());
    EXPECT_FALSE(ReadWholeFile(Path("locked.txt")).has_value());
  }
  const auto after = ReadWholeFile(Path("locked.txt"));
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->text(), "kept");
}

TEST_F(FilesTest, WriteCreatesOrReplacesTheWholeFileAndLeavesNothingBeside) {
  const fs::path name = fs::path(u8"新SampleFile.txt");
  const FilePath target = Path(name);
  for (const std::string content : {"第一次，比后来的长\r\n", "二", ""}) {
    SCOPED_TRACE(content);
    ASSERT_TRUE(WriteWholeFile(target, View(content)));
    EXPECT_EQ(Slurp(target.Native()), content);
    EXPECT_EQ(Entries(), std::set<fs::path>{name});
  }
}

TEST_F(FilesTest, WriteOverAReadOnlyFileFailsAndLeavesItIntact) {
  Make("old.txt", "旧内容");
  MakeReadOnly(folder() / "old.txt");
  EXPECT_FALSE(WriteWholeFile(Path("old.txt"), View("新内容")));
  EXPECT_EQ(Slurp(folder() / "old.txt"), "旧内容");
  EXPECT_EQ(Entries(), std::set<fs::path>{"old.txt"});
}

TEST_F(FilesTest, WriteWhereNoFileCanBeMadeFailsAndMakesNothing) {
  Make("plain", "x");
  fs::create_directory(folder() / "a folder");
  const struct {
    const char* what;
    FilePath path;
  } cases[] = {
      {"a file as the folder", Path(fs::path("plain") / "inside.txt")},
      {"a missing folder", Path(fs::path("no") / "such" / "folder.txt")},
      {"a folder in the folder", Path("a folder")},
      {"the folder itself", FilePath::FromNative(folder())},
      {"no path", FilePath()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(WriteWholeFile(c.path, View("y")));
  }
  EXPECT_EQ(Slurp(folder() / "plain"), "x");
  EXPECT_EQ(Entries(), (std::set<fs::path>{"a folder", "plain"}));
  EXPECT_TRUE(fs::is_empty(folder() / "a folder"));
}

TEST_F(FilesTest, AnsiPathsNameFilesInTheSystemsOwnCharacters) {
  const FilePath path = FilePath::FromAnsi("新SampleFile.txt");
  EXPECT_EQ(path.Native(), fs::path(u8"新SampleFile.txt"));
  EXPECT_EQ(path.Ansi(), "新SampleFile.txt");
  // A backslash separates folders.
  EXPECT_EQ(FilePath::FromAnsi("目录\\项目.txt").Native(),
            fs::path(u8"目录") / fs::path(u8"项目.txt"));

  const FilePath joined = FilePath::FromNative(folder()).Join("新PoisonWeapon.txt");
  EXPECT_EQ(joined.Native(), folder() / fs::path(u8"新PoisonWeapon.txt"));
  const std::string ansi = joined.Ansi();
  ASSERT_GE(ansi.size(), 18u);
  EXPECT_EQ(ansi.substr(ansi.size() - 18), "新PoisonWeapon.txt");
  ASSERT_TRUE(WriteWholeFile(joined, View("x")));
  EXPECT_EQ(Entries(), std::set<fs::path>{fs::path(u8"新PoisonWeapon.txt")});
  const auto read = ReadWholeFile(FilePath::FromNative(folder()).Join("新PoisonWeapon.txt"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text(), "x");

  EXPECT_TRUE(FilePath().empty());
  EXPECT_FALSE(path.empty());
}

TEST(FilesStartUpTest, ExecutableDirectoryHoldsThisProgramAndIsCurrentAfterInitialise) {
  const fs::path program = test_support::ProgramFile();
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(ExecutableDirectory().Native(), program.parent_path());
  Initialise();
  EXPECT_EQ(fs::current_path(), program.parent_path());
}

}  // namespace
}  // namespace runtime::test
