// Kernel services: tick count, sleeping, the process, its working set and the last error, the
// system's own (kernel32).
#include "platform/win32/Kernel.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

DWORD GetTickCount() {
  return ::GetTickCount();
}

void Sleep(DWORD milliseconds) {
  ::Sleep(milliseconds);
}

HANDLE GetCurrentProcess() {
  return H(::GetCurrentProcess());
}

BOOL SetProcessWorkingSetSize(HANDLE process, SIZE_T minimum, SIZE_T maximum) {
  return ::SetProcessWorkingSetSize(H(process), minimum, maximum);
}

DWORD GetLastError() {
  return ::GetLastError();
}

void SetLastError(DWORD error) {
  ::SetLastError(error);
}

}  // namespace win32
