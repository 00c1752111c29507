#include "platform/runtime/windows/internal/WindowClass.h"

#include "platform/runtime/windows/internal/FormWindow.h"

namespace runtime::internal {

namespace {

LRESULT CALLBACK FormProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETMINMAXINFO) {
    // A form takes any size the runtime gives it, down to nothing (the closing animation).
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = POINT{0, 0};
    info->ptMaxTrackSize = POINT{0x7FFF, 0x7FFF};
    return 0;
  }
  if (message == WM_DESTROY) {
    WindowSet::Instance().Remove(ToRuntime(handle));
    return 0;
  }
  if (auto* form = static_cast<FormWindow*>(WindowSet::Instance().Find(ToRuntime(handle)))) {
    LRESULT result = 0;
    if (form->Answer(message, wParam, lParam, result)) return result;
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

bool Register(const wchar_t* name, WNDPROC procedure, UINT style) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(instance, name, &existing)) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

}  // namespace

bool RegisterWindowClasses() {
  // A form is redrawn whole when its size changes: a stretched picture changes everywhere.
  return Register(kFormClassName, FormProcedure, CS_HREDRAW | CS_VREDRAW) &&
         Register(kGroupBoxClassName, DefWindowProcW, CS_HREDRAW | CS_VREDRAW);
}

}  // namespace runtime::internal
