#pragma once
// A scratch directory for a benchmark's files (POSIX: mkdtemp); the benchmark removes it.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace bench {

// A new directory /tmp/<name>_XXXXXX; empty when it cannot be made.
inline std::filesystem::path ScratchDirectory(std::string_view name) {
  std::string path = "/tmp/" + std::string(name) + "_XXXXXX";
  if (mkdtemp(path.data()) == nullptr) return {};
  return path;
}

}  // namespace bench
