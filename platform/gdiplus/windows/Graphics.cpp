// Graphics on images and DCs, clearing and drawing images, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

// Each forwarder here passes its handles through H and returns the system's status through S, with
// no check of its own before the call.
GpStatus GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics) {
  return S(Flat::GdipGetImageGraphicsContext(H(image), H(graphics)));
}

GpStatus GdipCreateFromHDC(HDC dc, GpGraphics** graphics) {
  return S(Flat::GdipCreateFromHDC(H(dc), H(graphics)));
}

GpStatus GdipDeleteGraphics(GpGraphics* graphics) {
  return S(Flat::GdipDeleteGraphics(H(graphics)));
}

// The colour is a packed ARGB value, passed on as it is.
GpStatus GdipGraphicsClear(GpGraphics* graphics, ARGB color) {
  return S(Flat::GdipGraphicsClear(H(graphics), color));
}

// The whole image is drawn scaled into the destination rectangle.
GpStatus GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width,
                           REAL height) {
  return S(Flat::GdipDrawImageRect(H(graphics), H(image), x, y, width, height));
}

// srcUnit is cast to the system's Unit, so only values that match one of the Unit enumerators are
// meaningful; the source rectangle is drawn at x, y.
GpStatus GdipDrawImagePointRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL srcX,
                                REAL srcY, REAL srcWidth, REAL srcHeight, GpUnit srcUnit) {
  return S(Flat::GdipDrawImagePointRect(H(graphics), H(image), x, y, srcX, srcY, srcWidth,
                                        srcHeight, static_cast<Gdiplus::Unit>(srcUnit)));
}

}  // namespace gdiplus
