// Layered-window updates, the system's own (user32).
#include "platform/win32/Gdi.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// UpdateLayeredWindow reads SIZE, POINT and BLENDFUNCTION through our pointers, so the layouts
// that matter to it are checked at compile time.
PLATFORM_SAME_SHAPE(SIZE, ::SIZE);
PLATFORM_SAME_FIELD(SIZE, ::SIZE, cx);
PLATFORM_SAME_FIELD(SIZE, ::SIZE, cy);
PLATFORM_SAME_SHAPE(POINT, ::POINT);
PLATFORM_SAME_FIELD(POINT, ::POINT, y);
PLATFORM_SAME_SHAPE(BLENDFUNCTION, ::BLENDFUNCTION);
PLATFORM_SAME_FIELD(BLENDFUNCTION, ::BLENDFUNCTION, BlendOp);
PLATFORM_SAME_FIELD(BLENDFUNCTION, ::BLENDFUNCTION, BlendFlags);
PLATFORM_SAME_FIELD(BLENDFUNCTION, ::BLENDFUNCTION, SourceConstantAlpha);
PLATFORM_SAME_FIELD(BLENDFUNCTION, ::BLENDFUNCTION, AlphaFormat);

// reinterpret_cast keeps a null pointer null, so pointers a caller leaves null reach the system as
// null. The colour key and the flags pass through as plain values.
BOOL UpdateLayeredWindow(HWND window, HDC destination, POINT* destinationPoint, SIZE* size,
                         HDC source, POINT* sourcePoint, COLORREF colorKey, BLENDFUNCTION* blend,
                         DWORD flags) {
  return ::UpdateLayeredWindow(H(window), H(destination), H(destinationPoint), H(size), H(source),
                               H(sourcePoint), colorKey, H(blend), flags);
}

}  // namespace win32
