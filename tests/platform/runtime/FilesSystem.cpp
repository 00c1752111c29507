// The whole-file tests' system steps on Linux: permission bits and a folder under the temporary
// directory named after the process.
#include "tests/platform/runtime/FilesSystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <string>

namespace runtime::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
    : path_(fs::temp_directory_path() / ("runtime_files_" + std::to_string(::getpid()))) {
  std::error_code error;
  fs::remove_all(path_, error);
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  // A folder a test made unwritable could not be emptied.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

void MakeReadOnly(const fs::path& file) {
  std::error_code error;
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  error);
  if (error) ADD_FAILURE() << "cannot make " << file << " read-only: " << error.message();
}

namespace {

// The user whose file rights a superuser's thread takes while a file is unreadable.
constexpr uid_t kNobody = 65534;

}  // namespace

Unreadable::Unreadable(const fs::path& file) : file_(file) {
  std::error_code error;
  fs::permissions(file_, fs::perms::none, error);
  if (error) {
    ADD_FAILURE() << "cannot clear the permissions of " << file_ << ": " << error.message();
    return;
  }
  // The superuser reads through permission bits: this thread checks files as nobody meanwhile.
  if (::geteuid() == 0) {
    ::setfsuid(kNobody);
    handle_ = this;  // marks the file rights to give back
  }
  const int probe = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  holds_ = probe < 0;
  if (probe >= 0) ::close(probe);
}

Unreadable::~Unreadable() {
  if (handle_ != nullptr) ::setfsuid(0);
  std::error_code error;
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, error);
}

}  // namespace runtime::test
