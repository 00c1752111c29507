// Bitmaps over pixel memory and their pixels, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

GpStatus GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format,
                                   BYTE* scan0, GpBitmap** bitmap) {
  return S(Flat::GdipCreateBitmapFromScan0(width, height, stride, format, scan0, H(bitmap)));
}

GpStatus GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color) {
  return S(Flat::GdipBitmapGetPixel(H(bitmap), x, y, H(color)));
}

}  // namespace gdiplus
