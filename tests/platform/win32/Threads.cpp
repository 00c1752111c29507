// CreateThread, ResumeThread, WaitForSingleObject, GetExitCodeThread, CloseHandle and
// TerminateThread, for thread bodies written to the contract both systems keep: the body sleeps or
// waits through these functions and returns once ThreadStopRequested() is true, and whoever must
// know a terminated thread has gone waits for it.
#include <atomic>
#include <chrono>

#include "platform/win32/Kernel.h"
#include "tests/platform/win32/Support.h"

#include <gtest/gtest.h>

namespace win32test {
namespace {

using namespace win32;

DWORD ReturnParameter(LPVOID parameter) {
  return DWORD(reinterpret_cast<ULONG_PTR>(parameter));
}

// Runs until *flag is set.
DWORD SpinUntil(LPVOID flag) {
  auto* go = static_cast<std::atomic<bool>*>(flag);
  while (!go->load()) Sleep(1);
  return 7;
}

// The loading dialog's kind of worker: sleeps in a loop until it is asked to stop.
DWORD Worker(LPVOID started) {
  static_cast<std::atomic<bool>*>(started)->store(true);
  while (!ThreadStopRequested()) Sleep(1000);
  return 55;  // whatever it returns, a stopped thread's code is TerminateThread's
}

TEST(Win32Threads, AThreadRunsItsRoutineAndKeepsItsResult) {
  DWORD id = 0xdeadbeef;
  HANDLE thread = CreateThread(nullptr, 0, ReturnParameter, reinterpret_cast<LPVOID>(42), 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0xdeadbeefu);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0xdeadbeef;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);  // stays signalled
  EXPECT_TRUE(CloseHandle(thread));
}

TEST(Win32Threads, StillActiveWhileRunning) {
  std::atomic<bool> go{false};
  HANDLE thread = CreateThread(nullptr, 64 * 1024, SpinUntil, &go, 0, nullptr);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  go = true;
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 7u);
  CloseHandle(thread);
}

TEST(Win32Threads, ASuspendedThreadWaitsForResume) {
  std::atomic<bool> go{true};
  HANDLE thread = CreateThread(nullptr, 0, SpinUntil, &go, CREATE_SUSPENDED, nullptr);
  EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT);
  DWORD code = 0;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(ResumeThread(thread), 1u);
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  EXPECT_EQ(ResumeThread(thread), 0u);  // not suspended any more
  CloseHandle(thread);
}

TEST(Win32Threads, TerminateStopsASleepingThreadAtOnceWithTheGivenCode) {
  std::atomic<bool> started{false};
  HANDLE thread = CreateThread(nullptr, 0, Worker, &started, 0, nullptr);
  while (!started) Sleep(1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(TerminateThread(thread, 0));
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  // The worker's Sleep(1000) ended at the stop request, not after its second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  DWORD code = 0xdeadbeef;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(CloseHandle(thread));
}

TEST(Win32Threads, TerminatingAThreadWaitingForAnotherEndsItWithTheGivenCode) {
  WaiterOnSpinner pair;
  Sleep(20);
  EXPECT_TRUE(TerminateThread(pair.Waiter(), 9));
  EXPECT_EQ(WaitForSingleObject(pair.Waiter(), 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeThread(pair.Waiter(), &code);
  EXPECT_EQ(code, 9u);
}

TEST(Win32Threads, TerminatingASuspendedThreadNeverRunsIt) {
  static std::atomic<bool> ran;
  ran = false;
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](LPVOID) -> DWORD {
        ran = true;
        return 1;
      },
      nullptr, CREATE_SUSPENDED, nullptr);
  EXPECT_TRUE(TerminateThread(thread, 3));
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 3u);
  EXPECT_FALSE(ran);
  CloseHandle(thread);
}

TEST(Win32Threads, TerminatingAnEndedThreadSucceeds) {
  HANDLE thread =
      CreateThread(nullptr, 0, ReturnParameter, reinterpret_cast<LPVOID>(4), 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
  EXPECT_TRUE(TerminateThread(thread, 0));
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  CloseHandle(thread);
}

// The stand-in's own answer: an ended thread keeps the code it ended with (the system takes the
// new one).
TEST(Win32Threads, AnEndedThreadKeepsItsCode) {
  HANDLE thread =
      CreateThread(nullptr, 0, ReturnParameter, reinterpret_cast<LPVOID>(4), 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
  TerminateThread(thread, 0);
  DWORD code = 0;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 4u);
  CloseHandle(thread);
}

TEST(Win32Threads, ClosingARunningThreadsHandleLetsItFinish) {
  static std::atomic<bool> go;
  static std::atomic<bool> finished;
  go = false;
  finished = false;
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](LPVOID) -> DWORD {
        while (!go) Sleep(1);
        finished = true;
        return 0;
      },
      nullptr, 0, nullptr);
  EXPECT_TRUE(CloseHandle(thread));
  // The handle is gone at once; the thread is not.
  SetLastError(0);
  DWORD code = 0;
  EXPECT_FALSE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);
  EXPECT_FALSE(TerminateThread(thread, 0));
  EXPECT_FALSE(CloseHandle(thread));
  go = true;
  for (int i = 0; i < 5000 && !finished; ++i) Sleep(1);
  EXPECT_TRUE(finished);
}

TEST(Win32Threads, BadArguments) {
  DWORD code = 0xdeadbeef;
  SetLastError(0);
  EXPECT_FALSE(GetExitCodeThread(nullptr, &code));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(code, 0xdeadbeefu);
  EXPECT_EQ(WaitForSingleObject(nullptr, INFINITE), WAIT_FAILED);
  EXPECT_FALSE(TerminateThread(nullptr, 0));
  EXPECT_EQ(ResumeThread(nullptr), DWORD(-1));
  EXPECT_FALSE(CloseHandle(nullptr));
}

// The stand-in's own answer for a made-up handle: no thread (on Windows the value may name some
// object of the process).
TEST(Win32Threads, AMadeUpHandleIsNoThread) {
  HANDLE bogus = reinterpret_cast<HANDLE>(0x10);
  DWORD code = 0xdeadbeef;
  SetLastError(0);
  EXPECT_FALSE(GetExitCodeThread(bogus, &code));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(code, 0xdeadbeefu);
  EXPECT_EQ(WaitForSingleObject(bogus, 0), WAIT_FAILED);
  EXPECT_EQ(ResumeThread(bogus), DWORD(-1));
}

TEST(Win32Threads, TheGuiThreadIsNeverAskedToStop) {
  EXPECT_FALSE(ThreadStopRequested());
}

}  // namespace
}  // namespace win32test
