// Whole-file services on Linux, where files have what only POSIX systems give them: a FIFO and a
// device are refused without waiting, a write into a folder without write permission (or an
// immutable one) fails and keeps the old file. The promises every system keeps are tested in
// FilesTest.cpp.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/Files.h"
#include "tests/platform/runtime/FilesFixture.h"
#include "tests/platform/runtime/FilesSystem.h"

namespace runtime::test {
namespace {

namespace fs = std::filesystem;

class PosixFilesTest : public ScratchFilesTest {};

// A FIFO (with or without a writer), a device and a file deleted after it was chosen are
// refused at once: nothing is waited on. A read stuck on a FIFO is set free by opening the FIFO
// for writing, so that the test fails rather than hangs.
TEST_F(PosixFilesTest, ReadRefusesWhatIsNoRegularFileWithoutWaiting) {
  const fs::path fifo = folder() / "pipe.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto readWithin = [&](const FilePath& path) {
    auto read = std::async(std::launch::async, [path] { return ReadWholeFile(path); });
    if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      ADD_FAILURE() << "the read waits on " << path.Native();
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    return read.get();
  };
  EXPECT_FALSE(readWithin(FilePath::FromNative(fifo)).has_value());
  {
    // A writer that holds the FIFO open and has written: still no regular file.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(::write(writer, "abc", 3), 3);
    EXPECT_FALSE(readWithin(FilePath::FromNative(fifo)).has_value());
    ::close(writer);
    ::close(reader);
  }
  EXPECT_FALSE(readWithin(FilePath::FromNative("/dev/null")).has_value());
  EXPECT_FALSE(readWithin(FilePath::FromNative("/dev/zero")).has_value());
  Make("gone.txt", "x");
  const FilePath gone = Path("gone.txt");
  fs::remove(gone.Native());
  EXPECT_FALSE(readWithin(gone).has_value());
}

TEST_F(PosixFilesTest, WriteIntoAWriteProtectedFolderFailsAndLeavesTheOldFile) {
  const fs::path locked = folder() / "locked";
  fs::create_directories(locked);
  std::ofstream(locked / "old.txt", std::ios::binary) << "旧内容";
  bool protectedFolder = false;
  if (::geteuid() != 0) {
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    protectedFolder = true;
  } else {
    // Root writes through permission bits; an immutable folder stops it where the file system
    // and the container allow that flag.
    const int fd = ::open(locked.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      protectedFolder = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
  }
  if (!protectedFolder) {
    GTEST_SKIP() << "running as root where folders cannot be made immutable; FilesTest's "
                    "read-only file and missing-folder cases cover failing writes";
  }
  const bool written = WriteWholeFile(FilePath::FromNative(locked / "old.txt"), View("新内容"));
  const std::string old = Slurp(locked / "old.txt");
  if (::geteuid() == 0) {
    const int fd = ::open(locked.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(old, "旧内容");
}

}  // namespace
}  // namespace runtime::test
