// Whole-file services on Windows, where files have what only Windows gives them: devices refused
// without waiting, sharing modes, atomic replacement through a temporary file whatever step
// fails, names GBK cannot express and paths longer than MAX_PATH. The promises every system keeps
// are tested in FilesTest.cpp.
#include <windows.h>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/Files.h"
#include "platform/runtime/windows/WriteSteps.h"
#include "tests/platform/runtime/FilesFixture.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using internal::ScopedWriteSteps;
using internal::SystemWriteSteps;
using internal::WriteSteps;
using test::ScratchFilesTest;
using test::Slurp;
using test::View;

class WindowsFilesTest : public ScratchFilesTest {};

TEST_F(WindowsFilesTest, ReadRefusesWhatIsNoFileOnDisk) {
  const struct {
    const char* what;
    FilePath path;
  } cases[] = {
      {"the NUL device", FilePath::FromNative(L"NUL")},
      {"the console device", FilePath::FromNative(L"CON")},
      {"NUL inside a folder", Path(L"NUL")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ReadWholeFile(c.path).has_value());
  }
}

// Another program writing the file while sharing it does not stop a read (one that shares no
// reading is FilesTest's unreadable file).
TEST_F(WindowsFilesTest, ReadSharesWithWriters) {
  Make(L"shared.txt", "kept");
  // Another program writing the file with full sharing: the read goes through.
  HANDLE writer = ::CreateFileW((folder() / L"shared.txt").c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  const auto shared = ReadWholeFile(Path(L"shared.txt"));
  ASSERT_TRUE(shared.has_value());
  EXPECT_EQ(shared->text(), "kept");
  ::CloseHandle(writer);
}

// A file another program holds fails the write as a read-only one does (FilesTest).
TEST_F(WindowsFilesTest, WriteOverAFileHeldWithoutSharingFailsAndKeepsIt) {
  // Held open by another program that shares neither writing nor deleting.
  Make(L"held.txt", "old");
  HANDLE holder = ::CreateFileW((folder() / L"held.txt").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(WriteWholeFile(Path(L"held.txt"), View("new")));
  ::CloseHandle(holder);
  EXPECT_EQ(Slurp(folder() / L"held.txt"), "old");
  EXPECT_EQ(Entries(), std::set<fs::path>{L"held.txt"});
}

// Each step of the write failing in turn: the caller hears of it, the previous file keeps its
// bytes and no temporary file stays behind.
int writes = 0;
void* FailCreate(const wchar_t*) {
  ::SetLastError(ERROR_DISK_FULL);
  return INVALID_HANDLE_VALUE;
}
int FailWrite(void*, const void*, std::uint32_t, std::uint32_t* written) {
  *written = 0;
  ::SetLastError(ERROR_WRITE_FAULT);
  return 0;
}
int ShortThenFull(void* file, const void* data, std::uint32_t size, std::uint32_t* written) {
  if (writes++ > 0) return FailWrite(file, data, size, written);
  return SystemWriteSteps().write(file, data, size / 2, written);
}
int WriteNothing(void*, const void*, std::uint32_t, std::uint32_t* written) {
  *written = 0;
  return 1;
}
int FailFlush(void*) {
  ::SetLastError(ERROR_WRITE_FAULT);
  return 0;
}
int FailClose(void* file) {
  SystemWriteSteps().close(file);
  ::SetLastError(ERROR_WRITE_FAULT);
  return 0;
}
int FailReplace(const wchar_t*, const wchar_t*) {
  ::SetLastError(ERROR_ACCESS_DENIED);
  return 0;
}
int SmallPieces(void* file, const void* data, std::uint32_t size, std::uint32_t* written) {
  ++writes;
  return SystemWriteSteps().write(file, data, size < 7 ? size : 7, written);
}

WriteSteps With(void (*change)(WriteSteps&)) {
  WriteSteps steps = SystemWriteSteps();
  change(steps);
  return steps;
}

TEST_F(WindowsFilesTest, EachFailedWriteStepKeepsThePreviousFile) {
  const struct {
    const char* step;
    WriteSteps steps;
  } faults[] = {
      {"create", With([](WriteSteps& s) { s.create = FailCreate; })},
      {"write", With([](WriteSteps& s) { s.write = FailWrite; })},
      {"short write, then disk full", With([](WriteSteps& s) { s.write = ShortThenFull; })},
      {"write of nothing", With([](WriteSteps& s) { s.write = WriteNothing; })},
      {"flush", With([](WriteSteps& s) { s.flush = FailFlush; })},
      {"close", With([](WriteSteps& s) { s.close = FailClose; })},
      {"replace", With([](WriteSteps& s) { s.replace = FailReplace; })},
  };
  ASSERT_TRUE(WriteWholeFile(Path(L"export.txt"), View("previous export")));
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.step);
    writes = 0;
    {
      ScopedWriteSteps failing(fault.steps);
      EXPECT_FALSE(WriteWholeFile(Path(L"export.txt"), View("the new export, longer")));
    }
    EXPECT_EQ(Slurp(folder() / L"export.txt"), "previous export");
    EXPECT_EQ(Entries(), std::set<fs::path>{L"export.txt"});
  }
  writes = 0;
  const WriteSteps inPieces = With([](WriteSteps& s) { s.write = SmallPieces; });
  {
    ScopedWriteSteps pieces(inPieces);
    EXPECT_TRUE(WriteWholeFile(Path(L"export.txt"), View("written seven bytes at a time")));
  }
  EXPECT_GT(writes, 1);
  EXPECT_EQ(Slurp(folder() / L"export.txt"), "written seven bytes at a time");
}

TEST_F(WindowsFilesTest, LeftoversOfAKilledWriteAreRemovedByTheNextOne) {
  // A process id no process has (ids are multiples of 4), and this process's own.
  Make(L".export.txt.partial-4294967292-1-0", "torn");
  Make((L".export.txt.partial-" + std::to_wstring(::GetCurrentProcessId()) + L"-1-0"), "torn");
  Make(L".other.txt.partial-4294967292-1-0", "another target's");
  ASSERT_TRUE(WriteWholeFile(Path(L"export.txt"), View("whole")));
  EXPECT_EQ(Entries(), (std::set<fs::path>{L"export.txt", L".other.txt.partial-4294967292-1-0"}));
}

TEST_F(WindowsFilesTest, NamesAreTheSystemsWhateverTheirCharacters) {
  // GBK texts name files in GBK's characters; names GBK cannot express come as they are.
  const FilePath gbk = FilePath::FromAnsi(folder().string() + "\\\xD0\xC2PoisonWeapon.txt");
  ASSERT_TRUE(WriteWholeFile(gbk, View("x")));
  EXPECT_TRUE(fs::exists(folder() / L"\u65B0PoisonWeapon.txt"));
  EXPECT_EQ(gbk.Ansi().substr(gbk.Ansi().size() - 18), "\xD0\xC2PoisonWeapon.txt");

  const std::wstring cyrillic = L"\u041E\u0440\u0443\u0436\u0438\u0435 \U0001F5E1.txt";
  Make(cyrillic, "weapons");
  const auto read = ReadWholeFile(Path(cyrillic));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text(), "weapons");
  EXPECT_TRUE(WriteWholeFile(Path(cyrillic), View("new")));
  EXPECT_EQ(Slurp(folder() / cyrillic), "new");
}

TEST_F(WindowsFilesTest, PathsLongerThanMaxPathWork) {
  std::wstring deep = folder().native();
  while (deep.size() < 300) deep += L"\\a-long-folder-name";
  ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + folder().native()).c_str(), nullptr) ||
              ::GetLastError() == ERROR_ALREADY_EXISTS);
  for (std::size_t at = folder().native().size() + 1; at <= deep.size(); ++at) {
    if (at == deep.size() || deep[at] == L'\\') {
      ::CreateDirectoryW((L"\\\\?\\" + deep.substr(0, at)).c_str(), nullptr);
    }
  }
  const FilePath path = FilePath::FromNative(deep + L"\\weapons.txt");
  ASSERT_GT(path.Native().native().size(), std::size_t(MAX_PATH));
  ASSERT_TRUE(WriteWholeFile(path, View("far down")));
  const auto read = ReadWholeFile(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text(), "far down");
}

}  // namespace
}  // namespace runtime
