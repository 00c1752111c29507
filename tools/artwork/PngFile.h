#pragma once
// PNG files through libpng's writer, which lets the generator choose the row filters and zlib's
// compression level (Qt's writer offers neither). Returns the file's bytes, or nothing when
// libpng reports an error; owns nothing beyond the call.

#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

namespace artwork {

// The row filters a file may use, each row taking the one libpng finds best for it. Paeth's
// rows decode about a third slower than the others', and a splash frame is decoded within a
// timer tick; Up alone would make the frames a fifth larger.
enum class PngFilters { AllButPaeth, All };

// `image` as an 8-bit RGBA PNG (colour type 6), not interlaced, with no chunk beyond IHDR, IDAT
// and IEND, so the same picture always gives the same bytes.
std::optional<std::vector<std::uint8_t>> EncodePng(const QImage& image, PngFilters filters,
                                                   int compressionLevel);

}  // namespace artwork
