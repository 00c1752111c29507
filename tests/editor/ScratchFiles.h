#pragma once
// Weapon files for the main window's tests on every system: a file's bytes read and written as
// they are, a scratch directory under the system's temporary directory, removed with its content
// at the end, and the export file beside the test program. A file that cannot be read reads as
// empty.

#include <filesystem>
#include <string>
#include <string_view>

namespace editor::test {

std::string FileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// The directory of the running test program, where the export file goes.
std::filesystem::path TestExecutableDirectory();
// The export file by its name on disk: "新PoisonWeapon.txt" in the system's own encoding.
std::filesystem::path ExportFileOnDisk();

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  // A file made of `bytes` in a new folder of its own inside the directory.
  std::filesystem::path File(std::string_view name, std::string_view bytes);

 private:
  std::filesystem::path path_;
  int files_{0};
};

}  // namespace editor::test
