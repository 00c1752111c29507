// Shown and enabled states of windows, the system's own (user32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

BOOL ShowWindow(HWND window, int command) {
  return ::ShowWindow(H(window), command);
}

BOOL IsWindowVisible(HWND window) {
  return ::IsWindowVisible(H(window));
}

BOOL EnableWindow(HWND window, BOOL enable) {
  return ::EnableWindow(H(window), enable);
}

BOOL IsWindowEnabled(HWND window) {
  return ::IsWindowEnabled(H(window));
}

}  // namespace win32
