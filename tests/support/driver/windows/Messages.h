#pragma once
// The Windows driver's shared pieces: a control's own child window, found through the backend's
// control object, and the messages a user's click becomes. Only the driver's Windows files
// include this header (it includes the system's).

#include <string_view>

#include "platform/runtime/windows/internal/ControlBase.h"
#include "tests/support/driver/Driver.h"

namespace runtime::driver::windows {

// The child window of the control; null (and a test failure naming it) when it has none.
HWND WindowOfControl(Control& control, std::string_view name);

// The middle of the window's client area, in its client coordinates.
POINT CentreOf(HWND window);

// Handles every message now waiting on this thread, and what they start (a modal dialog runs
// inside its handler); a quit request is left for the message loop.
void HandlePending();

// A left button press and release at `at` (client coordinates), sent to the window, or posted to
// its queue for the dialog's own loop to take.
void SendClick(HWND window, POINT at);
void PostClick(HWND window, POINT at);
// A press and release of `button` at `at` (client coordinates), with the pointer moved there
// first, posted to the window's queue as the pointer's messages come: a control may wait for the
// release in a loop of its own, which then finds it.
void PostButton(HWND window, POINT at, Button button);

}  // namespace runtime::driver::windows
