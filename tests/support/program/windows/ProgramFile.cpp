#include "tests/support/program/ProgramFile.h"

#include <windows.h>

#include <string>

namespace test_support {

std::filesystem::path ProgramFile() {
  // The module's name, in a buffer grown until it fits.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) return std::filesystem::path(name.substr(0, length));
    name.resize(name.size() * 2);
  }
}

}  // namespace test_support
