// Window texts, the system's own (user32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  return ::SetWindowTextA(H(window), text);
}

// At most maxCount - 1 characters plus a null are copied. GetWindowTextLengthA leaves out the
// null, so a buffer one larger holds the whole text.
int GetWindowTextA(HWND window, LPSTR buffer, int maxCount) {
  return ::GetWindowTextA(H(window), buffer, maxCount);
}

int GetWindowTextLengthA(HWND window) {
  return ::GetWindowTextLengthA(H(window));
}

}  // namespace win32
