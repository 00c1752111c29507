// Place and size of windows, coordinates and screen metrics, the system's own (user32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// The system writes RECT and POINT through our pointers, so their size, their alignment and the
// offset of each field are checked at compile time.
PLATFORM_SAME_SHAPE(RECT, ::RECT);
PLATFORM_SAME_FIELD(RECT, ::RECT, left);
PLATFORM_SAME_FIELD(RECT, ::RECT, top);
PLATFORM_SAME_FIELD(RECT, ::RECT, right);
PLATFORM_SAME_FIELD(RECT, ::RECT, bottom);
PLATFORM_SAME_SHAPE(POINT, ::POINT);
PLATFORM_SAME_FIELD(POINT, ::POINT, x);
PLATFORM_SAME_FIELD(POINT, ::POINT, y);

// The rectangle is the whole window in screen coordinates. GetClientRect gives the client area
// instead, with left and top always 0.
BOOL GetWindowRect(HWND window, RECT* rect) {
  return ::GetWindowRect(H(window), H(rect));
}

BOOL GetClientRect(HWND window, RECT* rect) {
  return ::GetClientRect(H(window), H(rect));
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(H(window), H(insertAfter), x, y, cx, cy, flags);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  return ::MoveWindow(H(window), x, y, width, height, repaint);
}

// The point is rewritten in place, so a caller's screen point becomes client coordinates of this
// window.
BOOL ScreenToClient(HWND window, POINT* point) {
  return ::ScreenToClient(H(window), H(point));
}

BOOL ClientToScreen(HWND window, POINT* point) {
  return ::ClientToScreen(H(window), H(point));
}

// No handle or structure crosses here, so nothing needs converting.
int GetSystemMetrics(int index) {
  return ::GetSystemMetrics(index);
}

}  // namespace win32
