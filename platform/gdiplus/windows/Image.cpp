// Images: decoding from a stream, sizes, format and frames, the system's own (gdiplus).
#include "platform/gdiplus/windows/Native.h"

namespace gdiplus {

namespace Flat = native::Flat;
using native::H;
using native::S;

// The published frame dimensions (the system's headers name them, but no library of the compiler
// defines them).
const com::GUID FrameDimensionTime = {
    0x6AEDBD6D, 0x3FB5, 0x418A, {0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72}};
const com::GUID FrameDimensionPage = {
    0x7462DC86, 0x6180, 0x4C7E, {0x8E, 0x3F, 0xEE, 0x73, 0x33, 0xA7, 0xA4, 0x83}};

GpStatus GdipLoadImageFromStream(com::IStream* stream, GpImage** image) {
  return S(Flat::GdipLoadImageFromStream(H(stream), H(image)));
}

GpStatus GdipDisposeImage(GpImage* image) {
  return S(Flat::GdipDisposeImage(H(image)));
}

GpStatus GdipGetImageWidth(GpImage* image, UINT* width) {
  return S(Flat::GdipGetImageWidth(H(image), width));
}

GpStatus GdipGetImageHeight(GpImage* image, UINT* height) {
  return S(Flat::GdipGetImageHeight(H(image), height));
}

GpStatus GdipGetImageDimension(GpImage* image, REAL* width, REAL* height) {
  return S(Flat::GdipGetImageDimension(H(image), width, height));
}

GpStatus GdipGetImagePixelFormat(GpImage* image, PixelFormat* format) {
  return S(Flat::GdipGetImagePixelFormat(H(image), H(format)));
}

GpStatus GdipImageGetFrameCount(GpImage* image, const com::GUID* dimension, UINT* count) {
  return S(Flat::GdipImageGetFrameCount(H(image), H(dimension), count));
}

GpStatus GdipImageSelectActiveFrame(GpImage* image, const com::GUID* dimension, UINT index) {
  return S(Flat::GdipImageSelectActiveFrame(H(image), H(dimension), index));
}

}  // namespace gdiplus
