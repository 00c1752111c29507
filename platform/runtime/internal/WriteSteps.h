#pragma once
// The system calls behind each step of the runtime's atomic whole-file write (create the
// temporary file, set its mode, write, flush to disk, close, rename), so that a test can make one
// step fail and see what the caller and the disk are left with. The POSIX calls are used unless a
// ScopedWriteSteps is alive; it is for tests on the thread that writes, and does not nest across
// threads.

#include <sys/types.h>

#include <cstddef>

namespace runtime::internal {

struct WriteSteps {
  int (*create)(char* nameTemplate);  // mkstemp: the descriptor of a new file, or -1
  int (*setMode)(int fd, mode_t mode);
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*flush)(int fd);  // fsync
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};

const WriteSteps& PosixWriteSteps();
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
