// Window procedures, window longs and messages, the system's own (user32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// WM_WINDOWPOSCHANGED hands the procedure the system's WINDOWPOS as ours.
PLATFORM_SAME_SHAPE(WINDOWPOS, ::WINDOWPOS);
// Procedures read WINDOWPOS through lParam as our type, so each field's offset is checked.
PLATFORM_SAME_FIELD(WINDOWPOS, ::WINDOWPOS, hwnd);
PLATFORM_SAME_FIELD(WINDOWPOS, ::WINDOWPOS, hwndInsertAfter);
PLATFORM_SAME_FIELD(WINDOWPOS, ::WINDOWPOS, x);
PLATFORM_SAME_FIELD(WINDOWPOS, ::WINDOWPOS, y);
PLATFORM_SAME_FIELD(WINDOWPOS, ::WINDOWPOS, cx);
PLATFORM_SAME_FIELD(WINDOWPOS, ::WINDOWPOS, cy);
PLATFORM_SAME_FIELD(WINDOWPOS, ::WINDOWPOS, flags);

// Values are pointer-sized LONG_PTR, so a pointer stored here comes back whole through
// GetWindowLongPtrA.
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  return ::SetWindowLongPtrA(H(window), index, value);
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  return ::GetWindowLongPtrA(H(window), index);
}

// For a function pointer, H casts through void (*)() before reaching the system's WNDPROC type.
LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::CallWindowProcA(H(proc), H(window), message, wParam, lParam);
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(H(window), message, wParam, lParam);
}

// SendMessageA waits for the target procedure's result, while PostMessageA only queues the message
// and returns at once.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(H(window), message, wParam, lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageA(H(window), message, wParam, lParam);
}

// Queues WM_QUIT carrying exitCode, which ends the message loop that reads it.
void PostQuitMessage(int exitCode) {
  ::PostQuitMessage(exitCode);
}

}  // namespace win32
