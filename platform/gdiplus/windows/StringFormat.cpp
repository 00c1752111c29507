// String formats and their alignments, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

// The flags and language are passed as they are; the flag enumerators are checked equal in value
// to the system's.
GpStatus GdipCreateStringFormat(INT formatFlags, LANGID language, GpStringFormat** format) {
  return S(Flat::GdipCreateStringFormat(formatFlags, language, H(format)));
}

GpStatus GdipDeleteStringFormat(GpStringFormat* format) {
  return S(Flat::GdipDeleteStringFormat(H(format)));
}

// The alignment is cast to the system's enum; the near, centre and far enumerators are checked
// equal in value, and the enums in size.
GpStatus GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment align) {
  return S(Flat::GdipSetStringFormatAlign(H(format), static_cast<Gdiplus::StringAlignment>(align)));
}

// Line alignment places text across lines, the same cast applies.
GpStatus GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment align) {
  return S(
      Flat::GdipSetStringFormatLineAlign(H(format), static_cast<Gdiplus::StringAlignment>(align)));
}

}  // namespace gdiplus
