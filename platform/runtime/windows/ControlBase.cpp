// The procedure every control window is subclassed with: it finds the control from the window's
// user data and hands it the message. Also the control windows' shared helpers.
#include "platform/runtime/windows/internal/ControlBase.h"

#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

namespace runtime::internal {

namespace {

LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* control = reinterpret_cast<ControlParts*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return control->Message(message, wParam, lParam);
}

}  // namespace

WNDPROC SubclassControl(HWND window, ControlParts* control) {
  // Before the subclass: the control does not know its window's own procedure yet.
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(TheWin32Loop().ControlFont()), FALSE);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProcedure)));
}

HWND MakeChildWindow(const ControlContext& context, const wchar_t* className, DWORD style,
                     DWORD exStyle, const wchar_t* text) {
  if (context.parent == nullptr) return nullptr;
  return CreateWindowExW(exStyle, className, text, style | WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                         context.parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

std::wstring WindowText(HWND window) {
  if (window == nullptr) return {};
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

void PaintSilverFrame(HWND window) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return;
  HDC dc = GetWindowDC(window);
  if (dc == nullptr) return;
  const RECT frame{0, 0, rect.right - rect.left, rect.bottom - rect.top};
  Brush brush = SolidBrush(kSilverFrame);
  FrameRect(dc, &frame, brush.get());
  ReleaseDC(window, dc);
}

}  // namespace runtime::internal
