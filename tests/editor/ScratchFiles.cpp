#include "tests/editor/ScratchFiles.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "tests/support/program/ProgramFile.h"

namespace editor::test {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path TestExecutableDirectory() {
  return test_support::ProgramFile().parent_path();
}

std::filesystem::path ExportFileOnDisk() {
  return TestExecutableDirectory() / std::filesystem::path(u8"新PoisonWeapon.txt");
}

ScratchDir::ScratchDir() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  std::random_device random;
  // A name no other test run holds: create_directory is false for one that exists.
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::filesystem::path candidate = base / ("editor_test_" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate, error)) path_ = candidate;
  }
}

ScratchDir::~ScratchDir() {
  std::error_code error;
  if (path_.empty()) return;
  // Files a test made unreadable are still removable by their directory's owner.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path_, error);
}

std::filesystem::path ScratchDir::File(std::string_view name, std::string_view bytes) {
  // Each file in a folder of its own: the open-file dialog, answered from a test, keeps the file
  // chosen last when another one of the same folder is typed in.
  const std::filesystem::path folder = path_ / std::to_string(++files_);
  std::filesystem::create_directory(folder);
  const std::filesystem::path path = folder / std::filesystem::path(std::string(name));
  WriteFileBytes(path, bytes);
  return path;
}

}  // namespace editor::test
