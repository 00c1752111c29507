// GDI fonts, the system's own (gdi32).
#include "platform/win32/Gdi.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// CreateFontIndirectA hands our LOGFONTA to the system by pointer. Its size, its alignment and the
// offset of each field listed below are checked at compile time, and a mismatch stops the build
// with the field's name.
PLATFORM_SAME_SHAPE(LOGFONTA, ::LOGFONTA);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfHeight);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfWidth);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfEscapement);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfOrientation);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfWeight);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfItalic);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfUnderline);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfStrikeOut);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfCharSet);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfOutPrecision);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfClipPrecision);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfQuality);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfPitchAndFamily);
PLATFORM_SAME_FIELD(LOGFONTA, ::LOGFONTA, lfFaceName);

// H converts the structure pointer on the way in and the font handle on the way out, and it keeps
// the const, since SameBits refuses to drop one.
HFONT CreateFontIndirectA(const LOGFONTA* font) {
  return H(::CreateFontIndirectA(H(font)));
}

// The size, style and precision values pass through untouched. Only the returned font handle is
// converted, and it is null when the system makes no font.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
  return H(::CreateFontA(height, width, escapement, orientation, weight, italic, underline,
                         strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily,
                         faceName));
}

}  // namespace win32
