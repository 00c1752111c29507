// Device contexts, the system's own (user32, gdi32).
#include "platform/win32/Gdi.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

HDC GetWindowDC(HWND window) {
  return H(::GetWindowDC(H(window)));
}

HDC GetDC(HWND window) {
  return H(::GetDC(H(window)));
}

// A DC from GetDC or GetWindowDC goes back through ReleaseDC with the same window; one from
// CreateCompatibleDC goes to DeleteDC instead.
int ReleaseDC(HWND window, HDC dc) {
  return ::ReleaseDC(H(window), H(dc));
}

HDC CreateCompatibleDC(HDC dc) {
  return H(::CreateCompatibleDC(H(dc)));
}

BOOL DeleteDC(HDC dc) {
  return ::DeleteDC(H(dc));
}

}  // namespace win32
