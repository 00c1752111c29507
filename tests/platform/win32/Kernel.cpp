// GetTickCount, Sleep, GetCurrentProcess, SetProcessWorkingSetSize, GetLastError/SetLastError.
#include <atomic>
#include <thread>

#include "platform/win32/Kernel.h"

#include <gtest/gtest.h>

namespace win32test {
namespace {

using namespace win32;

// The tick count moves in the system timer's steps, 10 to 16 ms on Windows.
TEST(Win32Kernel, TickCountIsMonotonicMilliseconds) {
  const DWORD before = GetTickCount();
  Sleep(50);
  const DWORD after = GetTickCount();
  // Unsigned subtraction is right across a wrap at 2^32 too.
  EXPECT_GE(DWORD(after - before), 50u - 16u);
  EXPECT_LT(DWORD(after - before), 5000u);
}

TEST(Win32Kernel, SleepZeroReturns) {
  const DWORD before = GetTickCount();
  Sleep(0);
  EXPECT_LT(GetTickCount() - before, 1000u);
}

TEST(Win32Kernel, TheCurrentProcessIsAPseudoHandle) {
  EXPECT_EQ(GetCurrentProcess(), reinterpret_cast<HANDLE>(-1));
  EXPECT_TRUE(CloseHandle(GetCurrentProcess()));  // nothing to close, and no harm
}

TEST(Win32Kernel, WorkingSetOnlyForThisProcess) {
  EXPECT_TRUE(SetProcessWorkingSetSize(GetCurrentProcess(), SIZE_T(-1), SIZE_T(-1)));
  EXPECT_TRUE(SetProcessWorkingSetSize(GetCurrentProcess(), 1 << 20, 4 << 20));
}

// A null handle is no process handle with the right to set its quotas.
TEST(Win32Kernel, WorkingSetOfNoProcessFails) {
  SetLastError(0);
  EXPECT_FALSE(SetProcessWorkingSetSize(nullptr, SIZE_T(-1), SIZE_T(-1)));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// Another thread's error is its own. (Nothing but atomics runs on this thread between its
// SetLastError and GetLastError: starting or joining a thread may set the error itself.)
TEST(Win32Kernel, TheLastErrorBelongsToEachThread) {
  std::atomic<int> step{0};
  DWORD seen = 0xdeadbeef;
  std::thread other([&] {
    while (step.load() != 1) {
    }
    seen = GetLastError();
    SetLastError(5);
    step = 2;
  });
  SetLastError(1234);
  step = 1;
  while (step.load() != 2) {
  }
  const DWORD mine = GetLastError();
  other.join();
  EXPECT_EQ(seen, 0u);
  EXPECT_EQ(mine, 1234u);
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetLastError(), 0u);
}

}  // namespace
}  // namespace win32test
