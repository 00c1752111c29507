#pragma once
// The main window's always-on-top state, which normally follows the check box `选择框1` ("置顶"),
// and the pause of that state while a message box with no owner is open. Switching it cannot fail
// in a way the window shows.

#include "platform/runtime/Window.h"
#include "platform/win32/Types.h"

namespace editor {

// Sets the window's always-on-top state to the check state of `选择框1`; also the check box's
// clicked handler, which runs with the box's new state.
void FollowOnTopBox(runtime::Window& window);

// Switches the window's always-on-top state off for as long as it lives, so that a message box
// with no owner is not covered by the window; at its end the state follows `选择框1` again. The
// window is looked up again by handle then, and left alone when it is gone.
class NotOnTopDuringMessage {
 public:
  explicit NotOnTopDuringMessage(runtime::Window& window);
  ~NotOnTopDuringMessage();
  NotOnTopDuringMessage(const NotOnTopDuringMessage&) = delete;
  NotOnTopDuringMessage& operator=(const NotOnTopDuringMessage&) = delete;

 private:
  win32::HWND handle_{nullptr};
};

}  // namespace editor
