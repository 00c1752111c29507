/*
 * Gives tests the bytes of asset files found under ASSET_FILES_DIR, a vector copy of a byte block
 * for comparing with them, and the fields of a PNG's IHDR chunk, read without decoding the image.
 */
#include "tests/assets/AssetFiles.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace assets_test {
namespace {

// Big-endian, as PNG stores integers: bytes 00 00 01 EF give 495.
std::uint32_t ReadBe32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
         std::uint32_t(p[3]);
}

}  // namespace

std::vector<std::uint8_t> ReadAssetFile(const std::string& relativePath) {
  std::ifstream file(std::string(ASSET_FILES_DIR) + "/" + relativePath, std::ios::binary);
  // A missing or unreadable file gives an empty vector, which then differs from any non-empty
  // block.
  if (!file) return {};
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> Bytes(bytes::ByteBlockView view) {
  return std::vector<std::uint8_t>(view.data(), view.data() + view.size());
}

std::optional<PngHeader> ReadPngHeader(bytes::ByteBlockView png) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature, chunk length, chunk type, 13 bytes of fields.
  if (png.size() < 8 + 8 + 13) return std::nullopt;
  const std::uint8_t* p = png.data();
  if (std::memcmp(p, kSignature, 8) != 0) return std::nullopt;
  // IHDR must come first and hold exactly 13 bytes.
  if (ReadBe32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
  const std::uint8_t* f = p + 16;
  // Width and height, then one byte each for bit depth, colour type, compression, filter and
  // interlace.
  return PngHeader{ReadBe32(f), ReadBe32(f + 4), f[8], f[9], f[10], f[11], f[12]};
}

}  // namespace assets_test
