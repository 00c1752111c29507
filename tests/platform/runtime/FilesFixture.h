#pragma once
// The whole-file tests' fixture on every system: a scratch folder of the test's own
// (ScratchFolder), files made in it and read back byte for byte, and the names it holds.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/bytes/ByteBlock.h"
#include "platform/runtime/Files.h"
#include "tests/platform/runtime/FilesSystem.h"

namespace runtime::test {

// The text's bytes as the services take them.
inline bytes::ByteBlockView View(const std::string& text) {
  return bytes::ByteBlockView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// A file's bytes as they are on disk; empty when it cannot be read.
inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScratchFilesTest : public ::testing::Test {
 protected:
  // Names are the file system's own (UTF-8 or ASCII on Linux, UTF-16 on Windows).
  FilePath Path(const std::filesystem::path& name) const {
    return FilePath::FromNative(folder() / name);
  }
  void Make(const std::filesystem::path& name, const std::string& content) const {
    std::ofstream(folder() / name, std::ios::binary) << content;
  }
  const std::filesystem::path& folder() const { return scratch_.path(); }
  // The names in the folder, as the file system holds them.
  std::set<std::filesystem::path> Entries() const {
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      names.insert(entry.path().filename());
    }
    return names;
  }

 private:
  ScratchFolder scratch_;
};

}  // namespace runtime::test
