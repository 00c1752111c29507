// Solid brushes and filled rectangles, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

// Forwards to the system's GDI+: H converts each handle to the system's type, and S casts the
// returned status back to ours, so the caller sees the value the system returned.
GpStatus GdipCreateSolidFill(ARGB color, GpSolidFill** brush) {
  return S(Flat::GdipCreateSolidFill(color, H(brush)));
}

GpStatus GdipDeleteBrush(GpBrush* brush) {
  return S(Flat::GdipDeleteBrush(H(brush)));
}

// Only the status comes back; whether the fill happened is the system's own answer.
GpStatus GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width,
                           REAL height) {
  return S(Flat::GdipFillRectangle(H(graphics), H(brush), x, y, width, height));
}

}  // namespace gdiplus
