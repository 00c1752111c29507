/*
 * Reads the /proc/self/exe link; a failure gives an empty path through the error code rather than
 * an exception.
 */
#include "tests/support/program/ProgramFile.h"

#include <system_error>

namespace test_support {

std::filesystem::path ProgramFile() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace test_support
