// Whole-file services over POSIX calls. Names cross between the system's GBK texts and the file
// system's UTF-8 through the Win32 stand-in's code pages; a backslash of an ANSI path is a folder
// separator. A write goes to a temporary file beside the target that is flushed and renamed over
// it, so a failed or killed write leaves the old file as it was (the next write to the same target
// removes what a killed one left); a target whose write bits are all off is read-only (as a
// file shared from another machine may be) and is not replaced.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/runtime/Files.h"
#include "platform/runtime/internal/WriteSteps.h"
#include "platform/win32/CodePage.h"

namespace runtime {

namespace {

std::u16string Utf16Of(std::string_view text, win32::UINT codePage) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  const int units = win32::MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (units <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(units), u'\0');
  win32::MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), units);
  return wide;
}

std::string BytesOf(const std::u16string& wide, win32::UINT codePage) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int size =
      win32::WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  win32::WideCharToMultiByte(codePage, 0, wide.data(), length, bytes.data(), size, nullptr,
                             nullptr);
  return bytes;
}

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; whatever the result, the descriptor is gone.
  bool Close(int (*close)(int) = ::close) {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

// Writes on after a short write; a write that fails, or writes nothing, ends it.
bool WriteAll(const internal::WriteSteps& steps, int fd, const std::uint8_t* data,
              std::size_t size) {
  while (size > 0) {
    const ssize_t written = steps.write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Temporary files of a write to `target` are named ".<name>.partial-<pid>-<random>" beside it.
std::string PartialPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".partial-";
}

// Removes the temporary files that earlier writes to the same target left behind when their
// process was killed: those of processes that no longer run, and this process's own.
void RemoveLeftovers(const std::filesystem::path& folder, const std::string& prefix) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (end == name.c_str() + prefix.size() || *end != '-' || pid <= 0) continue;
    const bool gone =
        pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    if (gone && entry.is_regular_file(error)) ::unlink(entry.path().c_str());
  }
}

}  // namespace

FilePath FilePath::FromAnsi(const Text& ansiPath) {
  std::u16string wide = Utf16Of(ansiPath, win32::CP_GBK);
  for (char16_t& unit : wide) {
    if (unit == u'\\') unit = u'/';
  }
  return FromNative(std::filesystem::path(BytesOf(wide, win32::CP_UTF8)));
}

FilePath FilePath::FromNative(std::filesystem::path native) {
  FilePath path;
  path.native_ = std::move(native);
  return path;
}

Text FilePath::Ansi() const {
  return BytesOf(Utf16Of(native_.native(), win32::CP_UTF8), win32::CP_GBK);
}

FilePath FilePath::Join(const Text& ansiName) const {
  return FromNative(native_ / FromAnsi(ansiName).native_);
}

std::optional<bytes::ByteBlock> ReadWholeFile(const FilePath& path) {
  if (path.empty()) return std::nullopt;
  // Opened without waiting, so that a FIFO or a device is refused rather than waited on; only a
  // regular file is read (for one, the flag changes nothing).
  Descriptor file(::open(path.Native().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::vector<std::uint8_t> content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    content.insert(content.end(), buffer, buffer + got);
  }
  return bytes::ByteBlock(std::move(content));
}

bool WriteWholeFile(const FilePath& path, bytes::ByteBlockView content) {
  if (path.empty()) return false;
  const internal::WriteSteps& steps = internal::CurrentWriteSteps();
  const std::filesystem::path& target = path.Native();
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0)) return false;

  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = PartialPrefix(target);
  RemoveLeftovers(folder, prefix);
  std::string temporary = (folder / (prefix + std::to_string(::getpid()) + "-XXXXXX")).string();
  Descriptor file(steps.create(temporary.data()));
  if (file.get() < 0) return false;
  // The new file gets the old one's permissions, or those of a newly created file.
  mode_t mode = old.st_mode & 07777;
  if (!exists) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const bool written = steps.setMode(file.get(), mode) == 0 &&
                       WriteAll(steps, file.get(), content.data(), content.size()) &&
                       steps.flush(file.get()) == 0 && file.Close(steps.close) &&
                       steps.rename(temporary.c_str(), target.c_str()) == 0;
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The new name on disk too, so that a crash of the machine keeps it; the file is already whole.
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
  return true;
}

namespace internal {

namespace {

const WriteSteps* replacedSteps = nullptr;

}  // namespace

const WriteSteps& PosixWriteSteps() {
  static const WriteSteps steps{
      [](char* nameTemplate) { return ::mkostemp(nameTemplate, O_CLOEXEC); },
      [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
      [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::fsync(fd); },
      [](int fd) { return ::close(fd); },
      [](const char* from, const char* to) { return ::rename(from, to); },
  };
  return steps;
}

const WriteSteps& CurrentWriteSteps() {
  return replacedSteps != nullptr ? *replacedSteps : PosixWriteSteps();
}

ScopedWriteSteps::ScopedWriteSteps(const WriteSteps& steps) : previous_(replacedSteps) {
  replacedSteps = &steps;
}

ScopedWriteSteps::~ScopedWriteSteps() {
  replacedSteps = previous_;
}

}  // namespace internal

FilePath ExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return FilePath::FromNative(executable.parent_path());
}

}  // namespace runtime
