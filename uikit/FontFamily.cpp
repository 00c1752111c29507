/*
 * Holds one GDI+ font family found by name. The ANSI name becomes UTF-16 in a block that the inner
 * braces free right after the lookup, and a failed lookup deletes any earlier family and keeps
 * null.
 */
#include "uikit/FontFamily.h"

#include "uikit/TextConvert.h"

namespace uikit {

void FontFamily::Release() {
  handle_.reset();
}

gdiplus::GpStatus FontFamily::CreateFromName(const char* faceName) {
  gdiplus::GpFontFamily* family = nullptr;
  gdiplus::GpStatus status;
  {
    const bytes::ByteBlock name = AnsiToUtf16(faceName);
    status = gdiplus::GdipCreateFontFamilyFromName(
        reinterpret_cast<const gdiplus::WCHAR*>(name.data()), nullptr, &family);
  }
  SetHandle(status == gdiplus::Ok ? family : nullptr);
  return status;
}

gdiplus::GpFontFamily* FontFamily::GetHandle() const {
  return handle_.get();
}

void FontFamily::SetHandle(gdiplus::GpFontFamily* handle) {
  Release();
  handle_.reset(handle);
}

}  // namespace uikit
