// Window timers, the system's own (user32).
#include "platform/win32/Timer.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  return ::SetTimer(H(window), id, elapse, H(proc));
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  return ::KillTimer(H(window), id);
}

}  // namespace win32
