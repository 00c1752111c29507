#pragma once
// What the whole-file tests do to files in a way only each system has: a scratch folder removed
// whatever it holds, a read-only file, a file this process cannot open for reading. One
// implementation per system (FilesSystem.cpp on Linux, windows/FilesSystem.cpp on Windows),
// picked by the build. A step the system refuses is a test failure (ADD_FAILURE) naming the file.

#include <filesystem>

namespace runtime::test {

// A new, empty folder of its own for one test, removed with everything in it (read-only files
// and paths of any length included) when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Makes the file read-only as the system marks files so: no write permission for anyone on
// Linux, the read-only attribute on Windows.
void MakeReadOnly(const std::filesystem::path& file);

// While the object lives, this thread cannot open the file for reading: on Linux its permission
// bits are cleared (and a superuser's thread checks files as an ordinary user meanwhile), on
// Windows another handle holds it open sharing nothing, as a program that locks its file does.
// Holds() says whether the file really is unreadable.
class Unreadable {
 public:
  explicit Unreadable(const std::filesystem::path& file);
  ~Unreadable();
  Unreadable(const Unreadable&) = delete;
  Unreadable& operator=(const Unreadable&) = delete;

  bool Holds() const { return holds_; }

 private:
  std::filesystem::path file_;
  void* handle_{nullptr};  // what holds the file: Windows' handle; on Linux, the changed rights
  bool holds_{false};
};

}  // namespace runtime::test
