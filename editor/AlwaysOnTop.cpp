#include "editor/AlwaysOnTop.h"

#include "editor/MainWindowNames.h"
#include "platform/runtime/Runtime.h"

namespace editor {

void FollowOnTopBox(runtime::Window& window) {
  window.SetAlwaysOnTop(window.Get(kOnTopBox).Checked());
}

NotOnTopDuringMessage::NotOnTopDuringMessage(runtime::Window& window) : handle_(window.Handle()) {
  window.SetAlwaysOnTop(false);
}

NotOnTopDuringMessage::~NotOnTopDuringMessage() {
  // The message box waited with events: the window may be gone since.
  if (runtime::Window* window = runtime::WindowOf(handle_)) FollowOnTopBox(*window);
}

}  // namespace editor
