// Window classes, the module handle and the standard cursors: the system's own (user32, kernel32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

PLATFORM_SAME_SHAPE(WNDCLASSEXA, ::WNDCLASSEXA);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, cbSize);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, style);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, lpfnWndProc);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, cbClsExtra);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, cbWndExtra);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, hInstance);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, hIcon);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, hCursor);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, hbrBackground);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, lpszMenuName);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, lpszClassName);
PLATFORM_SAME_FIELD(WNDCLASSEXA, ::WNDCLASSEXA, hIconSm);

// The result is the system's class atom; zero means the class was not registered.
ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  return ::RegisterClassExA(H(wc));
}

// The class name goes to the system unchanged, so a name or an atom cast to a pointer (as
// MAKEINTRESOURCEA makes) is read by the system's own rules.
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
  return ::UnregisterClassA(className, H(instance));
}

// The system fills `wc` and returns zero when the class is not found for this instance.
BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, WNDCLASSEXA* wc) {
  return ::GetClassInfoExA(H(instance), className, H(wc));
}

// A null `moduleName` asks for the running program's own module, as the system defines it.
HMODULE GetModuleHandleA(LPCSTR moduleName) {
  return H(::GetModuleHandleA(moduleName));
}

// With a null instance, the IDC_ values of Window.h (small ids cast to pointers) load the system's
// standard cursors.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR cursorName) {
  return H(::LoadCursorA(H(instance), cursorName));
}

}  // namespace win32
