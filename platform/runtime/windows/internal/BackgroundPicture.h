#pragma once
// A window's background picture on Win32: a BMP or PNG file decoded once (through GDI+) into a
// bitmap, painted over the whole client area, as it is or stretched. A picture that does not
// decode paints nothing and counts as none.

#include "platform/bytes/ByteBlock.h"
#include "platform/runtime/windows/internal/Handles.h"

namespace runtime::internal {

class BackgroundPicture {
 public:
  // Replaces the picture; an empty block removes it. True when a picture is set afterwards.
  bool Set(bytes::ByteBlockView picture);
  void SetMode(PictureMode mode) { mode_ = mode; }
  bool Empty() const { return bitmap_ == nullptr; }
  // The picture over `client` (the rest in `background` when it is not stretched).
  void Paint(HDC dc, const RECT& client, COLORREF background) const;

 private:
  Bitmap bitmap_;
  int width_ = 0;
  int height_ = 0;
  PictureMode mode_ = PictureMode::Normal;
};

// A picture file (BMP or PNG bytes) decoded into a 32-bit bitmap, or an icon made from it; null
// when it does not decode. The caller owns the result.
Bitmap DecodePicture(bytes::ByteBlockView picture, int& width, int& height);
Icon DecodeIcon(bytes::ByteBlockView picture);

}  // namespace runtime::internal
