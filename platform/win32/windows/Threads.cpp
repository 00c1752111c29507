// Threads, the system's own (kernel32). TerminateThread is the system's: it ends the thread
// wherever it is and returns before the end is complete (see Kernel.h).
#include "platform/win32/Kernel.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

HANDLE CreateThread(LPVOID security, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD flags, DWORD* threadId) {
  return H(::CreateThread(H(security), stackSize, H(start), parameter, flags, H(threadId)));
}

BOOL TerminateThread(HANDLE thread, DWORD exitCode) {
  return ::TerminateThread(H(thread), exitCode);
}

DWORD ResumeThread(HANDLE thread) {
  return ::ResumeThread(H(thread));
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode) {
  return ::GetExitCodeThread(H(thread), H(exitCode));
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  return ::WaitForSingleObject(H(object), milliseconds);
}

BOOL CloseHandle(HANDLE object) {
  return ::CloseHandle(H(object));
}

// No stop is ever asked of a thread here: the system's TerminateThread ends it instead.
bool ThreadStopRequested() {
  return false;
}

}  // namespace win32
