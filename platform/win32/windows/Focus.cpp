// Keyboard focus and mouse capture, the system's own (user32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

HWND SetFocus(HWND window) {
  return H(::SetFocus(H(window)));
}

HWND GetFocus() {
  return H(::GetFocus());
}

HWND SetCapture(HWND window) {
  return H(::SetCapture(H(window)));
}

BOOL ReleaseCapture() {
  return ::ReleaseCapture();
}

HWND GetCapture() {
  return H(::GetCapture());
}

}  // namespace win32
