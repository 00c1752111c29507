#pragma once
// A form's window styles, with their published Win32 values: the frame of each border setting,
// the bits a border change replaces, and the extended style of a window without a taskbar button.

#include <cstdint>

#include "platform/runtime/Forms.h"

namespace runtime::internal {

// WS_POPUP for Border::None; otherwise a caption with the system menu and the boxes asked for.
std::uint32_t FrameStyle(Border border, bool minimizeBox, bool maximizeBox);
// Every style bit FrameStyle may set or clear.
std::uint32_t FrameStyleMask();
// WS_EX_TOOLWINDOW for a window that has no taskbar button, else 0.
std::uint32_t TaskbarExStyle(bool taskbar);

}  // namespace runtime::internal
