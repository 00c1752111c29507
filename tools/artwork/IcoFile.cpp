#include "tools/artwork/IcoFile.h"

#include <cstddef>
#include <utility>

#include "tools/artwork/PngFile.h"

namespace artwork {

namespace {

// The file starts with a 6-byte header and one 16-byte entry per picture; the pictures follow.
constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;
// A bitmap picture starts with a 40-byte bitmap information header.
constexpr std::uint32_t kBitmapHeaderBytes = 40;
constexpr int kLargestBitmap = 255;
constexpr int kLargestPicture = 256;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A bitmap picture: the information header (its height counts the colour rows and the mask's
// rows), the colour rows bottom-up as B, G, R, A, then the mask rows bottom-up, one bit per pixel
// set where the picture is fully transparent, each row padded to 4 bytes.
std::vector<std::uint8_t> BitmapPicture(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  const int size = argb.width();
  const std::uint32_t colourBytes = std::uint32_t(size) * std::uint32_t(size) * 4;
  const std::uint32_t maskRowBytes = std::uint32_t((size + 31) / 32 * 4);
  const std::uint32_t maskBytes = maskRowBytes * std::uint32_t(size);
  std::vector<std::uint8_t> out;
  out.reserve(kBitmapHeaderBytes + colourBytes + maskBytes);
  Put32(out, kBitmapHeaderBytes);
  Put32(out, std::uint32_t(size));      // width
  Put32(out, std::uint32_t(size) * 2);  // height of colour rows and mask rows together
  Put16(out, 1);                        // planes
  Put16(out, 32);                       // bits per pixel
  Put32(out, 0);                        // no compression
  Put32(out, colourBytes + maskBytes);
  Put32(out, 0);  // horizontal resolution: none given
  Put32(out, 0);  // vertical resolution: none given
  Put32(out, 0);  // no palette
  Put32(out, 0);  // no important colours
  for (int y = size - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < size; ++x) {
      out.push_back(std::uint8_t(qBlue(row[x])));
      out.push_back(std::uint8_t(qGreen(row[x])));
      out.push_back(std::uint8_t(qRed(row[x])));
      out.push_back(std::uint8_t(qAlpha(row[x])));
    }
  }
  for (int y = size - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    std::vector<std::uint8_t> mask(maskRowBytes, 0);
    for (int x = 0; x < size; ++x) {
      if (qAlpha(row[x]) == 0) mask[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
    }
    out.insert(out.end(), mask.begin(), mask.end());
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeIcoFile(const std::vector<QImage>& pictures) {
  std::vector<std::vector<std::uint8_t>> stored;
  for (const QImage& picture : pictures) {
    const int size = picture.width();
    if (picture.isNull() || picture.height() != size || size > kLargestPicture) {
      return std::nullopt;
    }
    if (size > kLargestBitmap) {
      std::optional<std::vector<std::uint8_t>> png = EncodePng(picture, PngFilters::All, 9);
      if (!png) return std::nullopt;
      stored.push_back(std::move(*png));
    } else {
      stored.push_back(BitmapPicture(picture));
    }
  }

  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon (2 would be a cursor)
  Put16(out, std::uint32_t(pictures.size()));
  std::uint32_t offset = std::uint32_t(kHeaderBytes + kEntryBytes * pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int size = pictures[i].width();
    out.push_back(std::uint8_t(size % 256));  // width, 0 for 256
    out.push_back(std::uint8_t(size % 256));  // height, 0 for 256
    out.push_back(0);                         // no palette
    out.push_back(0);                         // reserved
    Put16(out, 1);                            // planes
    Put16(out, 32);                           // bits per pixel
    Put32(out, std::uint32_t(stored[i].size()));
    Put32(out, offset);
    offset += std::uint32_t(stored[i].size());
  }
  for (const std::vector<std::uint8_t>& picture : stored) {
    out.insert(out.end(), picture.begin(), picture.end());
  }
  return out;
}

}  // namespace artwork
