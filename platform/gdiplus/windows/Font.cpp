// Fonts and what they tell of themselves, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

// The unit is cast to the system's Unit; compile-time checks keep each unit enumerator equal in
// value to the system's, and both enums the same size.
GpStatus GdipCreateFont(const GpFontFamily* family, REAL emSize, INT style, Unit unit,
                        GpFont** font) {
  return S(
      Flat::GdipCreateFont(H(family), emSize, style, static_cast<Gdiplus::Unit>(unit), H(font)));
}

// The font is made from the font selected into the DC; the DC goes through H like any other
// handle.
GpStatus GdipCreateFontFromDC(HDC dc, GpFont** font) {
  return S(Flat::GdipCreateFontFromDC(H(dc), H(font)));
}

GpStatus GdipDeleteFont(GpFont* font) {
  return S(Flat::GdipDeleteFont(H(font)));
}

GpStatus GdipGetFontStyle(GpFont* font, INT* style) {
  return S(Flat::GdipGetFontStyle(H(font), style));
}

GpStatus GdipGetFontSize(GpFont* font, REAL* size) {
  return S(Flat::GdipGetFontSize(H(font), size));
}

GpStatus GdipGetFontUnit(GpFont* font, Unit* unit) {
  // The unit comes back through H, which writes into our Unit; this depends on the size match
  // asserted in the shared header.
  return S(Flat::GdipGetFontUnit(H(font), H(unit)));
}

GpStatus GdipGetFontHeight(const GpFont* font, const GpGraphics* graphics, REAL* height) {
  return S(Flat::GdipGetFontHeight(H(font), H(graphics), height));
}

}  // namespace gdiplus
