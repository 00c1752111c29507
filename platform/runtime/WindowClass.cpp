/*
 * Registers the form windows' class and gives it a procedure that finds the form window by handle
 * in the window set and hands it timer ticks, size and move changes, Escape presses and the end of
 * the window. Any other message, and any message for a handle not in the set, goes to the default
 * procedure. Registering again reuses the existing class.
 */
#include "platform/runtime/internal/WindowClass.h"

#include "platform/runtime/internal/FormWindow.h"
#include "platform/runtime/internal/WindowSet.h"
#include "platform/win32/Window.h"

namespace runtime::internal {

namespace {

win32::LRESULT FormProcedure(win32::HWND handle, win32::UINT message, win32::WPARAM wParam,
                             win32::LPARAM lParam) {
  // Null for messages that arrive before Load adds the window to the set, or after it has left the
  // set.
  auto* window = static_cast<FormWindow*>(WindowSet::Instance().Find(handle));
  switch (message) {
    case win32::WM_TIMER:
      if (window != nullptr) {
        window->OnTimer(wParam);
        return 0;
      }
      break;
    case win32::WM_SIZE:
    case win32::WM_MOVE:
    case win32::WM_WINDOWPOSCHANGED:
      // No return here: the default procedure still handles these messages after the client area
      // is fitted.
      if (window != nullptr) window->FitClientArea();
      break;
    case win32::WM_KEYDOWN:
      if (wParam == win32::VK_ESCAPE && window != nullptr && window->EscCloses()) {
        window->RequestClose();
        return 0;
      }
      break;
    case win32::WM_DESTROY:
      // Remove frees the window only from the event loop, and quits the loop when the last window
      // has gone.
      WindowSet::Instance().Remove(handle);
      return 0;
    default:
      break;
  }
  return win32::DefWindowProcA(handle, message, wParam, lParam);
}

}  // namespace

bool RegisterFormClass() {
  const win32::HINSTANCE instance = win32::GetModuleHandleA(nullptr);
  win32::WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  // The class is already registered, so this reports success.
  if (win32::GetClassInfoExA(instance, kFormClassName, &existing)) return true;
  win32::WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = FormProcedure;
  wc.hInstance = instance;
  wc.hCursor = win32::LoadCursorA(nullptr, win32::IDC_ARROW);
  wc.lpszClassName = kFormClassName;
  return win32::RegisterClassExA(&wc) != 0;
}

}  // namespace runtime::internal
