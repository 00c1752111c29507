// Pens, lines and rectangle outlines, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

// The unit is cast to the system's Unit; the enumerator checks keep the values equal on both
// sides.
GpStatus GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen) {
  return S(Flat::GdipCreatePen1(color, width, static_cast<Gdiplus::Unit>(unit), H(pen)));
}

GpStatus GdipDeletePen(GpPen* pen) {
  return S(Flat::GdipDeletePen(H(pen)));
}

// Pens and graphics both go through H; the status comes back through S unchanged in value.
GpStatus GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  return S(Flat::GdipDrawLine(H(graphics), H(pen), x1, y1, x2, y2));
}

// Outlines only; filled rectangles go through a brush.
GpStatus GdipDrawRectangle(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width,
                           REAL height) {
  return S(Flat::GdipDrawRectangle(H(graphics), H(pen), x, y, width, height));
}

}  // namespace gdiplus
