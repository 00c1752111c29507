// GDI+ start-up and shut-down, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

// Checks at compile time that our start-up structs match the system's in shape and in each field,
// so H can hand a pointer to ours where the system reads its own.
PLATFORM_SAME_SHAPE(GdiplusStartupInput, Gdiplus::GdiplusStartupInput);
PLATFORM_SAME_FIELD(GdiplusStartupInput, Gdiplus::GdiplusStartupInput, GdiplusVersion);
PLATFORM_SAME_FIELD(GdiplusStartupInput, Gdiplus::GdiplusStartupInput, DebugEventCallback);
PLATFORM_SAME_FIELD(GdiplusStartupInput, Gdiplus::GdiplusStartupInput, SuppressBackgroundThread);
PLATFORM_SAME_FIELD(GdiplusStartupInput, Gdiplus::GdiplusStartupInput, SuppressExternalCodecs);
PLATFORM_SAME_SHAPE(GdiplusStartupOutput, Gdiplus::GdiplusStartupOutput);
PLATFORM_SAME_FIELD(GdiplusStartupOutput, Gdiplus::GdiplusStartupOutput, NotificationHook);
PLATFORM_SAME_FIELD(GdiplusStartupOutput, Gdiplus::GdiplusStartupOutput, NotificationUnhook);

// Version checks, tokens and the notification hooks are all the system's; the output, when given,
// is filled by the system.
GpStatus GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                        GdiplusStartupOutput* output) {
  return S(Gdiplus::GdiplusStartup(token, H(input), H(output)));
}

// The token must be one the system's start-up handed out.
void GdiplusShutdown(ULONG_PTR token) {
  Gdiplus::GdiplusShutdown(token);
}

}  // namespace gdiplus
