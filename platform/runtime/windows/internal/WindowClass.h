#pragma once
// The runtime's window classes on Win32: every loaded form is a window of the form class, whose
// procedure hands the form its messages (FormWindow::Answer) and takes the window out of the
// window set on WM_DESTROY; WM_CLOSE goes to DefWindowProcW, which destroys the window. Group
// boxes are windows of the group-box class, drawn and answered by their control.

namespace runtime::internal {

inline constexpr wchar_t kFormClassName[] = L"RuntimeForm";
inline constexpr wchar_t kGroupBoxClassName[] = L"RuntimeGroupBox";

// Registers both classes once. False on failure.
bool RegisterWindowClasses();

}  // namespace runtime::internal
