/*
 * Builds the fixed headers of a 24-bit BMP file over a zeroed block sized for its pixels, and
 * computes the padded row length that callers use to place each row. Fields left zero, such as the
 * compression, stay at their zero values.
 */
#include "platform/runtime/internal/BmpFile.h"

#include <cstdint>

namespace runtime::internal {

namespace {

// Little-endian, as every BMP field is stored.
void Put16(std::uint8_t* out, std::uint32_t value) {
  out[0] = static_cast<std::uint8_t>(value);
  out[1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::uint8_t* out, std::uint32_t value) {
  Put16(out, value);
  Put16(out + 2, value >> 16);
}

}  // namespace

// Rows are padded to a multiple of four bytes: width 5 gives 15 bytes, plus 3 is 18, masked down
// to 16.
std::size_t Bmp24Stride(int width) {
  return width > 0 ? (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3} : 0;
}

bytes::ByteBlock NewBmp24File(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // The stride times the height is the size of the pixel data after the header.
  const auto pixelBytes = static_cast<std::uint32_t>(Bmp24Stride(width) * height);
  bytes::ByteBlock file(kBmpHeaderSize + pixelBytes);
  std::uint8_t* out = file.data();
  out[0] = 'B';
  out[1] = 'M';
  Put32(out + 2, static_cast<std::uint32_t>(kBmpHeaderSize) + pixelBytes);
  Put32(out + 10, static_cast<std::uint32_t>(kBmpHeaderSize));
  Put32(out + 14, 40);  // BITMAPINFOHEADER
  Put32(out + 18, static_cast<std::uint32_t>(width));
  // A positive height marks the rows as stored bottom-up.
  Put32(out + 22, static_cast<std::uint32_t>(height));
  Put16(out + 26, 1);   // planes
  Put16(out + 28, 24);  // bits per pixel
  // The size of the pixel data; the colour table counts after it stay zero.
  Put32(out + 34, pixelBytes);
  Put32(out + 38, 2835);  // 72 dots per inch
  Put32(out + 42, 2835);
  return file;
}

}  // namespace runtime::internal
