#pragma once
// Image-file bytes (a byte block) to a GDI+ image with the first frame of the time dimension
// active; null when GDI+ cannot read them. The kit state keeps the image stream behind each image
// until DisposeImage, so the image stays drawable for as long as it lives.

#include "platform/bytes/ByteBlock.h"
#include "platform/gdiplus/Gdiplus.h"

namespace uikit {

// The caller owns a non-null result and gives it back with DisposeImage. Bytes that PrepareDecode
// was given last give the picture it made, without decoding again.
gdiplus::GpImage* DecodeImage(bytes::ByteBlockView block);
// Decodes the bytes now, for the next DecodeImage of the same bytes (the same place and length;
// they must not change in between), so that a caller can decode in its own time what it will
// show later. One picture is kept: a second call replaces the first one's. Bytes that are not a
// picture keep nothing.
void PrepareDecode(bytes::ByteBlockView block);
// Disposes the image, then releases the image stream behind it (when DecodeImage made it), in
// that order. Null does nothing.
void DisposeImage(gdiplus::GpImage* image);

}  // namespace uikit
