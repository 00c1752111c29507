// What the kit's tests share with Qt.
#include "tests/uikit/KitTestSupport.h"

#include <QBuffer>
#include <QTest>

#include "platform/win32/internal/Peer.h"
#include "uikit/Decode.h"

namespace kit_test {

QImage Solid(int width, int height, QRgb color) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(QColor::fromRgba(color));
  return image;
}

// Columns below width / 2 take the left colour, so an odd width gives its middle column to the
// right: width 5 puts x 0 and 1 on the left and x 2 to 4 on the right.
QImage Halves(int width, int height, QRgb left, QRgb right) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, x < width / 2 ? left : right);
  }
  return image;
}

// Encodes the image as PNG into a QByteArray through a write-only QBuffer, then builds the block
// from that array's bytes and length.
bytes::ByteBlock PngBytes(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes::ByteBlock(data.constData(), static_cast<std::size_t>(data.size()));
}

gdiplus::GpImage* DecodedImage(const QImage& image) {
  return uikit::DecodeImage(PngBytes(image));
}

std::uint32_t Presented(win32::HWND window, int x, int y) {
  const QImage* picture = win32::internal::PresentedPicture(window);
  if (picture == nullptr || !picture->valid(x, y)) return 0;
  // Pixels are read in premultiplied form so they compare with what was composed; an opaque pixel
  // such as 0xFFFF0000 is unchanged, and 0 is returned both for a transparent pixel and for no
  // picture.
  const QImage premultiplied = picture->format() == QImage::Format_ARGB32_Premultiplied
                                   ? *picture
                                   : picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return reinterpret_cast<const std::uint32_t*>(premultiplied.constScanLine(y))[x];
}

QSize PresentedSize(win32::HWND window) {
  const QImage* picture = win32::internal::PresentedPicture(window);
  return picture == nullptr ? QSize(0, 0) : picture->size();
}

void RunEvents(int milliseconds) {
  QTest::qWait(milliseconds);
}

}  // namespace kit_test
