#pragma once
// What the kernel says of this process, shared by the benchmarks: a line of /proc/self/status
// (resident memory and its peak) and the number of open file descriptors.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace bench {

// A line of /proc/self/status such as "VmRSS:", in kilobytes; -1 when it is not there.
inline long StatusKilobytes(const char* key) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long value = -1;
  const std::size_t keyLength = std::strlen(key);
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, key, keyLength) == 0) {
      value = std::strtol(line + keyLength, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return value;
}

inline long ResidentKilobytes() {
  return StatusKilobytes("VmRSS:");
}

// Entries of /proc/self/fd: the descriptors open now (the directory's own one included).
inline long OpenDescriptors() {
  long count = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
       it.increment(error)) {
    ++count;
  }
  return count;
}

}  // namespace bench
