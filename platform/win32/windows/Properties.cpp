// Window properties, the system's own (user32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// The name is a plain char pointer and passes without H, while the stored HANDLE is converted both
// ways. RemovePropA hands back the stored value.
BOOL SetPropA(HWND window, LPCSTR name, HANDLE value) {
  return ::SetPropA(H(window), name, H(value));
}

HANDLE GetPropA(HWND window, LPCSTR name) {
  return H(::GetPropA(H(window), name));
}

HANDLE RemovePropA(HWND window, LPCSTR name) {
  return H(::RemovePropA(H(window), name));
}

}  // namespace win32
