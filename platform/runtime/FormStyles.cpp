/*
 * Gives the win32 style bits for a form's frame: a captioned frame with optional boxes, or a bare
 * popup when there is no border.
 */
#include "platform/runtime/internal/FormStyles.h"

#include "platform/win32/Window.h"

namespace runtime::internal {

std::uint32_t FrameStyle(Border border, bool minimizeBox, bool maximizeBox) {
  if (border == Border::None) return win32::WS_POPUP;
  win32::DWORD style = win32::WS_OVERLAPPED | win32::WS_CAPTION | win32::WS_SYSMENU;
  if (minimizeBox) style |= win32::WS_MINIMIZEBOX;
  if (maximizeBox) style |= win32::WS_MAXIMIZEBOX;
  return style;
}

std::uint32_t FrameStyleMask() {
  // Also covers WS_THICKFRAME, which FrameStyle never sets, so that SetBorder clears it too.
  return win32::WS_CAPTION | win32::WS_SYSMENU | win32::WS_MINIMIZEBOX | win32::WS_MAXIMIZEBOX |
         win32::WS_THICKFRAME | win32::WS_POPUP;
}

std::uint32_t TaskbarExStyle(bool taskbar) {
  // Tool windows stay off the taskbar.
  return taskbar ? 0 : win32::WS_EX_TOOLWINDOW;
}

}  // namespace runtime::internal
