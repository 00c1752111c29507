/*
 * Writes a picture as an uncompressed 24-bit BMP file. The blank file with its header comes from
 * NewBmp24File, then each row of pixels is copied in, bottom row first and in blue-green-red
 * order, as BMP stores them.
 */
#include "platform/runtime/internal/Bmp.h"

#include <cstdint>

#include "platform/runtime/internal/BmpFile.h"

namespace runtime::internal {

bytes::ByteBlock EncodeBmp24(const QImage& picture) {
  if (picture.isNull()) return {};
  // Converting to RGB32 lets each pixel be read as a QRgb whatever the source format; alpha is
  // dropped.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  bytes::ByteBlock file = NewBmp24File(rgb.width(), rgb.height());
  // Empty for a zero-sized picture, which returns no file.
  if (file.empty()) return file;
  const std::size_t stride = Bmp24Stride(rgb.width());
  const int height = rgb.height();
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // BMP rows run bottom-up: with height 2, y = 0 goes to the second row, at header plus one
    // stride.
    std::uint8_t* row =
        file.data() + kBmpHeaderSize + static_cast<std::size_t>(height - 1 - y) * stride;
    for (int x = 0; x < rgb.width(); ++x) {
      // Three bytes per pixel, blue first; the padding at each row's end stays as the file was
      // made.
      row[3 * x] = static_cast<std::uint8_t>(qBlue(line[x]));
      row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(line[x]));
      row[3 * x + 2] = static_cast<std::uint8_t>(qRed(line[x]));
    }
  }
  return file;
}

}  // namespace runtime::internal
