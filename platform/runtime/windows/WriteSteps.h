#pragma once
// The system calls behind each step of the runtime's atomic whole-file write on Windows (create
// the temporary file, write, flush to disk, close, move it over the target), so that a test can
// make one step fail and see what the caller and the disk are left with. The system's calls are
// used unless a ScopedWriteSteps is alive; it is for tests on the thread that writes. Handles are
// the system's HANDLE values, results its BOOLs, so that this header needs no <windows.h>.

#include <cstdint>

namespace runtime::internal {

struct WriteSteps {
  void* (*create)(
      const wchar_t* name);  // a new file (never an existing one), or INVALID_HANDLE_VALUE
  int (*write)(void* file, const void* data, std::uint32_t size, std::uint32_t* written);
  int (*flush)(void* file);  // FlushFileBuffers
  int (*close)(void* file);
  int (*replace)(const wchar_t* from, const wchar_t* to);  // MoveFileExW, replacing, write-through
};

const WriteSteps& SystemWriteSteps();
const WriteSteps& CurrentWriteSteps();

// Writes go through `steps` for the life of this object; `steps` must outlive it.
class ScopedWriteSteps {
 public:
  explicit ScopedWriteSteps(const WriteSteps& steps);
  ~ScopedWriteSteps();
  ScopedWriteSteps(const ScopedWriteSteps&) = delete;
  ScopedWriteSteps& operator=(const ScopedWriteSteps&) = delete;

 private:
  const WriteSteps* previous_;
};

}  // namespace runtime::internal
