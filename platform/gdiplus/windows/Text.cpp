// Drawing text, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

// Compile-time checks that RectF matches the system's in shape and field by field, so H can pass
// our layout rectangle where the system reads its own.
PLATFORM_SAME_SHAPE(RectF, Gdiplus::RectF);
PLATFORM_SAME_FIELD(RectF, Gdiplus::RectF, X);
PLATFORM_SAME_FIELD(RectF, Gdiplus::RectF, Y);
PLATFORM_SAME_FIELD(RectF, Gdiplus::RectF, Width);
PLATFORM_SAME_FIELD(RectF, Gdiplus::RectF, Height);

// The layout, font, format and brush all go through H; the status returns through S.
GpStatus GdipDrawString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                        const RectF* layout, const GpStringFormat* format, const GpBrush* brush) {
  return S(
      Flat::GdipDrawString(H(graphics), text, length, H(font), H(layout), H(format), H(brush)));
}

}  // namespace gdiplus
