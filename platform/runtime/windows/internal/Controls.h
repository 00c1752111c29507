#pragma once
// One maker per control kind. Each builds the control's child window (if it has one) inside
// `context.parent` with the settings of its form row and binds its events to the window; null
// when the window cannot be made.

#include <memory>

#include "platform/runtime/windows/internal/ControlBase.h"

namespace runtime::internal {

std::unique_ptr<ControlParts> MakeGroupBox(const ControlContext& context);
std::unique_ptr<ControlParts> MakeLabel(const ControlContext& context);
std::unique_ptr<ControlParts> MakeEditBox(const ControlContext& context);
std::unique_ptr<ControlParts> MakePushButton(const ControlContext& context);
std::unique_ptr<ControlParts> MakeCheckBox(const ControlContext& context);
std::unique_ptr<ControlParts> MakeRichEdit(const ControlContext& context);
std::unique_ptr<ControlParts> MakeListView(const ControlContext& context);
std::unique_ptr<ControlParts> MakeStatusBar(const ControlContext& context);
std::unique_ptr<ControlParts> MakeFileDialog(const ControlContext& context);
std::unique_ptr<ControlParts> MakeTimer(const ControlContext& context);

// A hidden child window of `className` for a control row, made at (0, 0) with no size (the
// control places it); null when it cannot be made.
HWND MakeChildWindow(const ControlContext& context, const wchar_t* className, DWORD style,
                     DWORD exStyle, const wchar_t* text = L"");

}  // namespace runtime::internal
