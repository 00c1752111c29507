// Windows: creation, destruction and relations, the system's own (user32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// WM_NCCREATE and WM_CREATE hand the procedure the system's CREATESTRUCTA as ours.
PLATFORM_SAME_SHAPE(CREATESTRUCTA, ::CREATESTRUCTA);
// Procedures read CREATESTRUCTA through lParam as our type, so each field's offset is checked.
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, lpCreateParams);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, hInstance);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, hMenu);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, hwndParent);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, cy);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, cx);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, y);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, x);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, style);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, lpszName);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, lpszClass);
PLATFORM_SAME_FIELD(CREATESTRUCTA, ::CREATESTRUCTA, dwExStyle);

// param reaches the window procedure as lpCreateParams during WM_NCCREATE and WM_CREATE, both
// before CreateWindowExA returns. Parent, menu and instance handles are converted in, the window
// handle out, and null means creation failed.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  return H(::CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, H(parent),
                             H(menu), H(instance), param));
}

// The window's procedure gets WM_DESTROY before this returns, and the handle is invalid
// afterwards.
BOOL DestroyWindow(HWND window) {
  return ::DestroyWindow(H(window));
}

// A handle to a window already destroyed gives false here, which lets a caller test a handle it
// kept before touching it again.
BOOL IsWindow(HWND window) {
  return ::IsWindow(H(window));
}

HWND GetParent(HWND window) {
  return H(::GetParent(H(window)));
}

// relation picks which window is wanted, for example the owner or the next sibling, and null comes
// back when there is none.
HWND GetWindow(HWND window, UINT relation) {
  return H(::GetWindow(H(window), relation));
}

HWND GetDesktopWindow() {
  return H(::GetDesktopWindow());
}

}  // namespace win32
