// The whole-file tests' system steps on Windows: file attributes, a handle that shares nothing,
// and a folder under the temporary directory removed through extended-length paths.
#include "tests/platform/runtime/FilesSystem.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace runtime::test {

namespace {

namespace fs = std::filesystem;

// Removes a folder and everything in it, read-only files and paths of any length included.
void RemoveTree(const std::wstring& extended) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW((extended + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring inside = extended + L"\\" + name;
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        RemoveTree(inside);
      } else {
        ::SetFileAttributesW(inside.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(inside.c_str());
      }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryW(extended.c_str());
}

std::wstring Extended(const fs::path& folder) {
  return L"\\\\?\\" + folder.native();
}

}  // namespace

ScratchFolder::ScratchFolder() {
  wchar_t base[MAX_PATH + 1];
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
  path_ = fs::path(std::wstring(base, length)) /
          (L"runtime_files_" + std::to_wstring(::GetCurrentProcessId()));
  RemoveTree(Extended(path_));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  RemoveTree(Extended(path_));
}

void MakeReadOnly(const fs::path& file) {
  if (!::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY)) {
    ADD_FAILURE() << "cannot make " << file << " read-only: error " << ::GetLastError();
  }
}

Unreadable::Unreadable(const fs::path& file) : file_(file) {
  HANDLE held = ::CreateFileW(file_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (held == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "cannot hold " << file_ << " open: error " << ::GetLastError();
    return;
  }
  handle_ = held;
  holds_ = true;
}

Unreadable::~Unreadable() {
  if (handle_ != nullptr) ::CloseHandle(static_cast<HANDLE>(handle_));
}

}  // namespace runtime::test
