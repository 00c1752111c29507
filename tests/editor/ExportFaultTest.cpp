// The export command when a step of the atomic write fails: creating the temporary file, setting
// its mode, writing (at once, after a short write, or with nothing written), flushing it to disk,
// closing it, renaming it over the export file. Each failure is reported instead of the success,
// the status stays waiting, the window is on top again after the message, the previous export
// file keeps its bytes, and neither a temporary file nor a descriptor is left behind.
#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

#include "editor/WeaponFile.h"
#include "platform/runtime/internal/WriteSteps.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/editor/WindowProbe.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;
using runtime::internal::PosixWriteSteps;
using runtime::internal::WriteSteps;

const Rows kPrevious = {{"木剑", "50", "100", "3", "5"}, {"屠龙", "60", "200", "4", "6"}};
const Rows kNew = {{"青铜剑", "20", "", "", ""}};

// Writes so far in the current case, for the faults that let the first write through.
int writes = 0;

int FailCreate(char*) {
  errno = ENOSPC;
  return -1;
}
int FailSetMode(int, mode_t) {
  errno = EPERM;
  return -1;
}
ssize_t FailWrite(int, const void*, std::size_t) {
  errno = EIO;
  return -1;
}
// Half of the bytes, then the disk is full.
ssize_t ShortThenFull(int fd, const void* data, std::size_t size) {
  if (writes++ > 0) {
    errno = ENOSPC;
    return -1;
  }
  return PosixWriteSteps().write(fd, data, size / 2);
}
ssize_t WriteNothing(int, const void*, std::size_t) {
  return 0;
}
int FailFlush(int) {
  errno = EIO;
  return -1;
}
// The descriptor is gone, as after any close, but the close reports a deferred write error.
int FailClose(int fd) {
  PosixWriteSteps().close(fd);
  errno = EIO;
  return -1;
}
int FailRename(const char*, const char*) {
  errno = EXDEV;
  return -1;
}
// Short writes that go on: the file is written whole.
ssize_t SmallPieces(int fd, const void* data, std::size_t size) {
  ++writes;
  return PosixWriteSteps().write(fd, data, size < 7 ? size : 7);
}

WriteSteps With(void (*change)(WriteSteps&)) {
  WriteSteps steps = PosixWriteSteps();
  change(steps);
  return steps;
}

struct Fault {
  const char* step;
  WriteSteps steps;
};

const Fault kFaults[] = {
    {"create", With([](WriteSteps& s) { s.create = FailCreate; })},
    {"set mode", With([](WriteSteps& s) { s.setMode = FailSetMode; })},
    {"write", With([](WriteSteps& s) { s.write = FailWrite; })},
    {"short write, then disk full", With([](WriteSteps& s) { s.write = ShortThenFull; })},
    {"write of nothing", With([](WriteSteps& s) { s.write = WriteNothing; })},
    {"flush", With([](WriteSteps& s) { s.flush = FailFlush; })},
    {"close", With([](WriteSteps& s) { s.close = FailClose; })},
    {"rename", With([](WriteSteps& s) { s.rename = FailRename; })},
};

std::set<std::string> DirectoryEntries(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

class ExportFaultTest : public MainWindowTest {
 protected:
  void SetUp() override {
    std::filesystem::remove(ExportFileOnDisk());
    MainWindowTest::SetUp();
  }
};

TEST_F(ExportFaultTest, EachFailedStepIsReportedAndKeepsThePreviousFile) {
  PutRows(kPrevious);
  ASSERT_EQ(ExportThroughButton(), "文件已生成到软件目录下！");
  const std::string previous = FileBytes(ExportFileOnDisk());
  ASSERT_EQ(previous, WriteWeaponFile(kPrevious));
  const std::set<std::string> entries = DirectoryEntries(TestExecutableDirectory());
  PutRows(kNew);

  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.step);
    writes = 0;
    const std::size_t descriptors = OpenDescriptors();
    std::string statusWhileShown;
    bool onTopWhileShown = true;
    MessageBoxProbe probe([&] {
      statusWhileShown = ShownStatus();
      onTopWhileShown = window().AlwaysOnTop() || rt::PeerStaysOnTop(window());
    });
    std::string message;
    {
      runtime::internal::ScopedWriteSteps failing(fault.steps);
      message = ExportThroughButton();
    }
    EXPECT_EQ(message, "文件生成失败，请检查软件目录是否可写！");
    EXPECT_TRUE(probe.Ran());
    EXPECT_EQ(statusWhileShown, kWaiting);
    EXPECT_EQ(ShownStatus(), kWaiting);
    EXPECT_FALSE(onTopWhileShown);
    EXPECT_TRUE(window().AlwaysOnTop());
    EXPECT_TRUE(rt::PeerStaysOnTop(window()));
    EXPECT_EQ(FileBytes(ExportFileOnDisk()), previous);
    EXPECT_EQ(DirectoryEntries(TestExecutableDirectory()), entries);
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_EQ(TableRows(), kNew);
  }

  // With the disk well again the same table is written.
  EXPECT_EQ(ExportThroughButton(), "文件已生成到软件目录下！");
  EXPECT_EQ(FileBytes(ExportFileOnDisk()), WriteWeaponFile(kNew));
  EXPECT_EQ(ShownStatus(), kSuccess);
}

// Writes that take only part of the bytes each time are continued until the file is whole.
TEST_F(ExportFaultTest, ShortWritesAreContinued) {
  PutRows(kPrevious);
  const WriteSteps pieces = With([](WriteSteps& s) { s.write = SmallPieces; });
  writes = 0;
  {
    runtime::internal::ScopedWriteSteps shortWrites(pieces);
    EXPECT_EQ(ExportThroughButton(), "文件已生成到软件目录下！");
  }
  EXPECT_EQ(FileBytes(ExportFileOnDisk()), WriteWeaponFile(kPrevious));
  EXPECT_GT(writes, 10);
  EXPECT_EQ(ShownStatus(), kSuccess);
}

}  // namespace
}  // namespace editor::test
