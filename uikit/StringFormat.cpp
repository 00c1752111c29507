/*
 * Wraps GDI+ string-format calls around the one handle the object owns. Create builds a format and
 * stores it through SetHandle, the alignment setters act on whatever handle is held, and Release
 * drops it. Call Create first, or the setters pass a null handle.
 */
#include "uikit/StringFormat.h"

namespace uikit {

void StringFormat::Release() {
  handle_.reset();
}

void StringFormat::Create(int formatFlags, int language) {
  gdiplus::GpStringFormat* format = nullptr;
  const gdiplus::GpStatus status =
      gdiplus::GdipCreateStringFormat(formatFlags, static_cast<gdiplus::LANGID>(language), &format);
  // On failure null is stored, so any format held before is released and the object ends up empty.
  SetHandle(status == gdiplus::Ok ? format : nullptr);
}

void StringFormat::SetAlign(int alignment) {
  gdiplus::GdipSetStringFormatAlign(handle_.get(),
                                    static_cast<gdiplus::StringAlignment>(alignment));
}

void StringFormat::SetLineAlign(int alignment) {
  gdiplus::GdipSetStringFormatLineAlign(handle_.get(),
                                        static_cast<gdiplus::StringAlignment>(alignment));
}

void StringFormat::SetAlignments(int alignment, int lineAlignment) {
  gdiplus::GdipSetStringFormatAlign(handle_.get(),
                                    static_cast<gdiplus::StringAlignment>(alignment));
  gdiplus::GdipSetStringFormatLineAlign(handle_.get(),
                                        static_cast<gdiplus::StringAlignment>(lineAlignment));
}

void StringFormat::SetHandle(gdiplus::GpStringFormat* handle) {
  Release();
  handle_.reset(handle);
}

gdiplus::GpStringFormat* StringFormat::GetHandle() const {
  return handle_.get();
}

}  // namespace uikit
