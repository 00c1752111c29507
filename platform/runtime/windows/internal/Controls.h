#pragma once
// The makers of the Win32 backend's controls (ControlMakers.h): each builds the control's child
// window (if it has one) inside `context.parent` with the settings of its form row and binds its
// events to the window; null when the window cannot be made.

#include "platform/runtime/internal/ControlMakers.h"
#include "platform/runtime/windows/internal/ControlBase.h"

namespace runtime::internal {

// A hidden child window of `className` for a control row, made at (0, 0) with no size (the
// control places it); null when it cannot be made.
HWND MakeChildWindow(const ControlContext& context, const wchar_t* className, DWORD style,
                     DWORD exStyle, const wchar_t* text = L"");

}  // namespace runtime::internal
