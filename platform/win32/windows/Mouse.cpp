// Mouse tracking and the cursor position, the system's own (user32).
#include "platform/win32/Window.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// The system reads TRACKMOUSEEVENT through our pointer, so its layout is checked at compile time,
// including cbSize, which callers set to the structure's size.
PLATFORM_SAME_SHAPE(TRACKMOUSEEVENT, ::TRACKMOUSEEVENT);
PLATFORM_SAME_FIELD(TRACKMOUSEEVENT, ::TRACKMOUSEEVENT, cbSize);
PLATFORM_SAME_FIELD(TRACKMOUSEEVENT, ::TRACKMOUSEEVENT, dwFlags);
PLATFORM_SAME_FIELD(TRACKMOUSEEVENT, ::TRACKMOUSEEVENT, hwndTrack);
PLATFORM_SAME_FIELD(TRACKMOUSEEVENT, ::TRACKMOUSEEVENT, dwHoverTime);

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  return ::TrackMouseEvent(H(track));
}

// The position is in screen coordinates, the same ones SetCursorPos takes.
BOOL GetCursorPos(POINT* point) {
  return ::GetCursorPos(H(point));
}

BOOL SetCursorPos(int x, int y) {
  return ::SetCursorPos(x, y);
}

}  // namespace win32
