/*
 * Encodes a QImage as PNG bytes in memory through libpng. EncodePng converts the picture to
 * RGBA8888, creates libpng's write and info structures, turns the filter choice into a libpng mask
 * and calls Write. Write sends libpng's output through AppendBytes into the caller's vector, then
 * writes the header, every row and the end. The structures are destroyed whether Write succeeded
 * or not, and on failure the partly written bytes are dropped.
 */
#include "tools/artwork/PngFile.h"

#include <png.h>

#include <csetjmp>

namespace artwork {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng leaves by longjmp on an error, so nothing here may own anything that needs destroying.
bool Write(png_structp png, png_infop info, const QImage& rgba, int filters, int level,
           std::vector<std::uint8_t>* out) {
  // setjmp returns 0 on the first pass. After a libpng error, control comes back here with a
  // nonzero value and Write reports failure.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_write_fn(png, out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_compression_level(png, level);
  png_set_compression_mem_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < rgba.height(); ++y) {
    png_write_row(png, rgba.constScanLine(y));
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const QImage& image, PngFilters filters,
                                                   int compressionLevel) {
  if (image.isNull()) return std::nullopt;
  // Unpremultiplied R, G, B, A bytes in that order: the PNG's own layout.
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> bytes;
  // AllButPaeth leaves out only Paeth. All lets libpng choose among all five filters for each row.
  const int mask = filters == PngFilters::AllButPaeth
                       ? PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_AVG
                       : PNG_ALL_FILTERS;
  const bool ok = info != nullptr && Write(png, info, rgba, mask, compressionLevel, &bytes);
  png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace artwork
