// The runtime's own look for the controls of every window, present and future: silver (the tool's
// scheme 3, the one scheme made) gives bordered controls (edit boxes with a border, the list
// view, group boxes) a flat one-pixel RGB(198, 196, 215) frame, which the controls paint
// themselves; their text and background colours stay their own.
#include "platform/runtime/Runtime.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

namespace runtime {

void EnableTheming(int scheme) {
  (void)scheme;  // one scheme is made: silver
  internal::Win32Loop& loop = internal::TheWin32Loop();
  if (loop.Silver()) return;
  loop.SetSilver(true);
  for (internal::FormBase* window : internal::WindowSet::Instance().Windows()) {
    static_cast<internal::FormWindow*>(window)->ApplySilver();
  }
}

}  // namespace runtime
