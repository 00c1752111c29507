// Font families by name, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

GpStatus GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* collection,
                                      GpFontFamily** family) {
  return S(Flat::GdipCreateFontFamilyFromName(name, H(collection), H(family)));
}

GpStatus GdipDeleteFontFamily(GpFontFamily* family) {
  return S(Flat::GdipDeleteFontFamily(H(family)));
}

}  // namespace gdiplus
