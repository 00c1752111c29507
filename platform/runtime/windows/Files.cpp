// Whole-file services over the Win32 file API. Paths are the system's UTF-16 names; an ANSI path
// text is read as GBK (code page 936) whatever the system's own code page is. Every path is
// handed to the system in its extended form (\\?\), so that paths longer than MAX_PATH work. A
// write goes to a temporary file beside the target that is flushed and moved over it, so a failed
// or killed write leaves the old file as it was (the next write to the same target removes what
// a killed one left); a read-only target is not replaced.
#include <windows.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/runtime/Files.h"
#include "platform/runtime/windows/WriteSteps.h"

namespace runtime {

namespace {

constexpr UINT kGbk = 936;

std::wstring WideOf(std::string_view text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  const int units = ::MultiByteToWideChar(kGbk, 0, text.data(), length, nullptr, 0);
  if (units <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  ::MultiByteToWideChar(kGbk, 0, text.data(), length, wide.data(), units);
  return wide;
}

std::string GbkOf(const std::wstring& wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int length = static_cast<int>(wide.size());
  const int size =
      ::WideCharToMultiByte(kGbk, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(kGbk, 0, wide.data(), length, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

// The path as the system's file functions take it at any length: made absolute and normalised
// ("." and ".." resolved, '/' turned into '\'), then prefixed with \\?\ (\\?\UNC\ for a share).
std::wstring Extended(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (given.starts_with(L"\\\\?\\")) return given;
  DWORD size = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (size == 0) return given;
  std::wstring full(size, L'\0');
  size = ::GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
  full.resize(size);
  if (full.starts_with(L"\\\\.\\")) return full;  // a device path stays as it is
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

// Closes a file handle when it goes.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (valid()) ::CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  // Closes now through `close`; whatever the result, the handle is gone.
  bool Close(int (*close)(void*)) {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return close(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// Writes on after a short write; a write that fails, or writes nothing, ends it.
bool WriteAll(const internal::WriteSteps& steps, HANDLE file, const std::uint8_t* data,
              std::size_t size) {
  while (size > 0) {
    const auto piece = static_cast<std::uint32_t>(size < 0x40000000u ? size : 0x40000000u);
    std::uint32_t written = 0;
    if (steps.write(file, data, piece, &written) == 0 || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

// Temporary files of a write to `target` are named ".<name>.partial-<pid>-<n>" beside it.
std::wstring PartialPrefix(const std::filesystem::path& target) {
  return L"." + target.filename().native() + L".partial-";
}

bool ProcessRuns(DWORD pid) {
  HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (process == nullptr) return ::GetLastError() == ERROR_ACCESS_DENIED;
  const bool runs = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  ::CloseHandle(process);
  return runs;
}

// Removes the temporary files that earlier writes to the same target left behind when their
// process was killed: those of processes that no longer run, and this process's own.
void RemoveLeftovers(const std::wstring& folder, const std::wstring& prefix) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    wchar_t* end = nullptr;
    const unsigned long pid = std::wcstoul(name.c_str() + prefix.size(), &end, 10);
    if (end == name.c_str() + prefix.size() || *end != L'-' || pid == 0) continue;
    if (pid == ::GetCurrentProcessId() || !ProcessRuns(pid)) {
      ::DeleteFileW((folder + L"\\" + name).c_str());
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

HANDLE CreateNewFile(const wchar_t* name) {
  return ::CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

}  // namespace

FilePath FilePath::FromAnsi(const Text& ansiPath) {
  return FromNative(std::filesystem::path(WideOf(ansiPath)));
}

FilePath FilePath::FromNative(std::filesystem::path native) {
  FilePath path;
  path.native_ = std::move(native);
  return path;
}

Text FilePath::Ansi() const {
  return GbkOf(native_.native());
}

FilePath FilePath::Join(const Text& ansiName) const {
  return FromNative(native_ / FromAnsi(ansiName).native_);
}

std::optional<bytes::ByteBlock> ReadWholeFile(const FilePath& path) {
  if (path.empty()) return std::nullopt;
  // Others may keep reading, writing, renaming or deleting the file while it is read. Only a file
  // on disk is read: a console, a pipe or a device such as CON or NUL is refused, never waited on.
  FileHandle file(::CreateFileW(Extended(path.Native()).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                                nullptr));
  if (!file.valid()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(file.get()) != FILE_TYPE_DISK ||
      ::GetFileInformationByHandle(file.get(), &info) == 0 ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> content;
  content.reserve(static_cast<std::size_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) |
                                           info.nFileSizeLow));
  std::vector<std::uint8_t> buffer(1 << 16);
  for (;;) {
    DWORD got = 0;
    if (::ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) ==
        0) {
      return std::nullopt;
    }
    if (got == 0) break;
    content.insert(content.end(), buffer.begin(), buffer.begin() + got);
  }
  return bytes::ByteBlock(std::move(content));
}

bool WriteWholeFile(const FilePath& path, bytes::ByteBlockView content) {
  if (path.empty()) return false;
  const internal::WriteSteps& steps = internal::CurrentWriteSteps();
  const std::wstring target = Extended(path.Native());
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return false;
  }
  const std::size_t slash = target.find_last_of(L'\\');
  if (slash == std::wstring::npos) return false;
  const std::wstring folder = target.substr(0, slash);
  const std::wstring prefix = PartialPrefix(path.Native());
  RemoveLeftovers(folder, prefix);

  // A name no other write uses: this process's id and a counter past any name already taken.
  const std::wstring stem =
      folder + L"\\" + prefix + std::to_wstring(::GetCurrentProcessId()) + L"-";
  std::wstring temporary;
  HANDLE made = INVALID_HANDLE_VALUE;
  for (unsigned n = 0; n < 100 && made == INVALID_HANDLE_VALUE; ++n) {
    temporary = stem + std::to_wstring(::GetTickCount64()) + L"-" + std::to_wstring(n);
    made = steps.create(temporary.c_str());
    if (made == nullptr) made = INVALID_HANDLE_VALUE;
    if (made == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  FileHandle file(made);
  if (!file.valid()) return false;
  const bool written = WriteAll(steps, file.get(), content.data(), content.size()) &&
                       steps.flush(file.get()) != 0 && file.Close(steps.close) &&
                       steps.replace(temporary.c_str(), target.c_str()) != 0;
  if (!written) {
    if (file.valid()) file.Close(steps.close);
    ::DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

namespace internal {

namespace {

const WriteSteps* replacedSteps = nullptr;

}  // namespace

const WriteSteps& SystemWriteSteps() {
  static const WriteSteps steps{
      [](const wchar_t* name) -> void* { return CreateNewFile(name); },
      [](void* file, const void* data, std::uint32_t size, std::uint32_t* written) -> int {
        DWORD done = 0;
        const BOOL ok = ::WriteFile(file, data, size, &done, nullptr);
        *written = done;
        return ok;
      },
      [](void* file) -> int { return ::FlushFileBuffers(file); },
      [](void* file) -> int { return ::CloseHandle(file); },
      [](const wchar_t* from, const wchar_t* to) -> int {
        return ::MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
      },
  };
  return steps;
}

const WriteSteps& CurrentWriteSteps() {
  return replacedSteps != nullptr ? *replacedSteps : SystemWriteSteps();
}

ScopedWriteSteps::ScopedWriteSteps(const WriteSteps& steps) : previous_(replacedSteps) {
  replacedSteps = &steps;
}

ScopedWriteSteps::~ScopedWriteSteps() {
  replacedSteps = previous_;
}

}  // namespace internal

FilePath ExecutableDirectory() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (size == 0) return {};
    if (size < name.size()) {
      name.resize(size);
      break;
    }
    name.resize(name.size() * 2);
  }
  return FilePath::FromNative(std::filesystem::path(name).parent_path());
}

}  // namespace runtime
