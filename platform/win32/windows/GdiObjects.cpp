// GDI objects: selection, deletion, stock objects and their descriptions, the system's own
// (gdi32).
#include "platform/win32/Gdi.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// What GetObjectA writes for a bitmap.
PLATFORM_SAME_SHAPE(BITMAP, ::BITMAP);
PLATFORM_SAME_FIELD(BITMAP, ::BITMAP, bmType);
PLATFORM_SAME_FIELD(BITMAP, ::BITMAP, bmWidth);
PLATFORM_SAME_FIELD(BITMAP, ::BITMAP, bmHeight);
PLATFORM_SAME_FIELD(BITMAP, ::BITMAP, bmWidthBytes);
PLATFORM_SAME_FIELD(BITMAP, ::BITMAP, bmPlanes);
PLATFORM_SAME_FIELD(BITMAP, ::BITMAP, bmBitsPixel);
PLATFORM_SAME_FIELD(BITMAP, ::BITMAP, bmBits);

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  return H(::SelectObject(H(dc), H(object)));
}

BOOL DeleteObject(HGDIOBJ object) {
  return ::DeleteObject(H(object));
}

HGDIOBJ GetStockObject(int index) {
  return H(::GetStockObject(index));
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
  return ::GetObjectA(H(object), size, buffer);
}

}  // namespace win32
