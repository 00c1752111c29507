// Shared pieces of the GDI+ tests.

#include "tests/platform/gdiplus/Support.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "TestPictures.h"
#include "platform/bytes/ByteBlock.h"
#include "platform/win32/Memory.h"

namespace gdiplus::test {

// An empty box has no real bounds, so it becomes the 1 by 1 box at the pixel. Example: Box(2, 3,
// 2, 2) has right 3 and bottom 4; adding (6, 1) gives left 2, top 1, right 6, bottom 4, which is
// Box(2, 1, 5, 4).
Box Box::With(int x, int y) const {
  if (empty()) return Box(x, y, 1, 1);
  const int l = std::min(left_, x);
  const int t = std::min(top_, y);
  const int r = std::max(right(), x);
  const int b = std::max(bottom(), y);
  return Box(l, t, r - l + 1, b - t + 1);
}

// Each pixel is stored on its own, so a width or height of zero or less leaves the region empty,
// and the cost grows with the area.
Region::Region(int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) pixels_.insert({x, y});
  }
}

Region Region::operator+(const Region& other) const {
  Region sum = *this;
  sum.pixels_.insert(other.pixels_.begin(), other.pixels_.end());
  return sum;
}

// Pixels of `other` that are not in this region are skipped by erase, so the order of the operands
// matters but overlap does not.
Region Region::operator-(const Region& other) const {
  Region rest = *this;
  for (const auto& p : other.pixels_) rest.pixels_.erase(p);
  return rest;
}

// The bytes are copied into moveable global memory, which is locked only for the copy. Passing
// TRUE hands that memory to the stream, so its last Release frees it. Empty input skips the lock.
// On failure the test records an error and the returned stream is null.
com::IStream* StreamOver(const Bytes& bytes) {
  win32::HGLOBAL memory = win32::GlobalAlloc(win32::GMEM_MOVEABLE, win32::SIZE_T(bytes.size()));
  if (!bytes.empty()) {
    std::memcpy(win32::GlobalLock(memory), bytes.data(), bytes.size());
    win32::GlobalUnlock(memory);
  }
  com::IStream* stream = nullptr;
  EXPECT_EQ(com::CreateStreamOnHGlobal(memory, win32::TRUE, &stream), com::S_OK);
  return stream;
}

namespace {

// Most significant byte first; PutLe16 writes least significant first and keeps only the low 16
// bits.
void PutBe32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char(v >> shift);
}

void PutLe16(Bytes& out, std::uint32_t v) {
  out += char(v);
  out += char(v >> 8);
}

void PutLe32(Bytes& out, std::uint32_t v) {
  PutLe16(out, v);
  PutLe16(out, v >> 16);
}

// The CRC starts at all ones and takes one bit per step. `0u - (crc & 1u)` is all ones when the
// low bit is set and zero otherwise, so the constant is XORed in only then. The result is inverted
// at the end.
std::uint32_t Crc32(const Bytes& bytes, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= std::uint8_t(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// `a` starts at 1 and `b` adds up the running `a`, both modulo 65521, and `b` goes in the high
// half. Example: the single byte 0x01 gives a = 2, b = 2, so 0x00020002.
std::uint32_t Adler32(const Bytes& bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (char c : bytes) {
    a = (a + std::uint8_t(c)) % 65521u;
    b = (b + a) % 65521u;
  }
  return b << 16 | a;
}

// One PNG chunk: length, type, data, and the CRC of type and data.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
  // The length counts the data alone, but the CRC covers type and data, so the two are joined in
  // `body` first.
  PutBe32(png, std::uint32_t(data.size()));
  Bytes body(type, 4);
  body += data;
  png += body;
  PutBe32(png, Crc32(body, 0));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes Stored(const Bytes& raw) {
  Bytes out("\x78\x01", 2);
  std::size_t at = 0;
  // A do-while emits one final block even for empty input. Each block holds at most 65535 bytes,
  // with its length and then the one's complement of that length. Example: 70000 bytes give a
  // 65535-byte block followed by a final block of 4465.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
    out += char(at + n == raw.size() ? 1 : 0);  // the last block says so; type 0: stored
    PutLe16(out, std::uint32_t(n));
    PutLe16(out, std::uint32_t(~n & 0xFFFF));
    out.append(raw, at, n);
    at += n;
  } while (at < raw.size());
  // The Adler-32 of the uncompressed bytes, written big-endian, closes the zlib stream.
  PutBe32(out, Adler32(raw));
  return out;
}

// Header, logical screen of 2 by 2, and a global table of four colours: red, blue, green, white.
Bytes GifHead() {
  return Bytes("GIF89a\x02\x00\x02\x00\x91\x00\x00", 13) +
         Bytes("\xFF\x00\x00\x00\x00\xFF\x00\xFF\x00\xFF\xFF\xFF", 12);
}

// One frame, with its control extension (10/100 s), covering the screen with one colour index.
// The LZW data (minimum code size 2) is: clear, i, i i, i, end of information.
Bytes GifFrame(char lzw0, char lzw1) {
  Bytes frame("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);
  frame += Bytes("\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00", 10);
  frame += Bytes("\x02\x02", 2);
  frame += lzw0;
  frame += lzw1;
  frame += '\0';
  return frame;
}

}  // namespace

Bytes Png(int width, int height, const std::vector<ARGB>& pixels, bool alpha) {
  Bytes png("\x89PNG\r\n\x1A\n", 8);
  Bytes header;
  PutBe32(header, std::uint32_t(width));
  PutBe32(header, std::uint32_t(height));
  header += Bytes(alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
  PutChunk(png, "IHDR", header);
  Bytes raw;
  // Each row starts with a filter byte, and `pixels` must hold at least width * height values,
  // which is not checked. Example: 0x80FF0000 is written as FF 00 00 and then 80 when `alpha` is
  // set.
  for (int y = 0; y < height; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < width; ++x) {
      const ARGB c = pixels[std::size_t(y * width + x)];
      raw += char(c >> 16);
      raw += char(c >> 8);
      raw += char(c);
      if (alpha) raw += char(c >> 24);
    }
  }
  PutChunk(png, "IDAT", Stored(raw));
  PutChunk(png, "IEND", Bytes());
  return png;
}

Bytes Bmp(int width, int height, const std::vector<ARGB>& pixels) {
  // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes, so stride 16 and one zero
  // byte of padding.
  const int stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t image = std::uint32_t(stride * height);
  Bytes bmp("BM", 2);
  // 14 and 40 are the sizes of the file header and the info header, so the pixels begin right
  // after them.
  PutLe32(bmp, 14 + 40 + image);
  PutLe32(bmp, 0);
  PutLe32(bmp, 14 + 40);
  PutLe32(bmp, 40);
  PutLe32(bmp, std::uint32_t(width));
  PutLe32(bmp, std::uint32_t(height));  // positive: bottom row first
  PutLe16(bmp, 1);
  PutLe16(bmp, 24);
  PutLe32(bmp, 0);  // BI_RGB
  PutLe32(bmp, image);
  PutLe32(bmp, 2835);  // 72 dots per inch
  PutLe32(bmp, 2835);
  PutLe32(bmp, 0);
  PutLe32(bmp, 0);
  // Rows run from the bottom one up, and each pixel is written blue, green, red with its alpha
  // dropped.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const ARGB c = pixels[std::size_t(y * width + x)];
      bmp += char(c);
      bmp += char(c >> 8);
      bmp += char(c >> 16);
    }
    bmp += Bytes(std::size_t(stride - width * 3), '\0');
  }
  return bmp;
}

Bytes RedBlueJpeg() {
  const bytes::ByteBlockView view = bytes::ByteBlockView::FromLayout(pictures::kRedBlueJpeg);
  return Bytes(view.text());
}

Bytes AnimatedGif() {
  Bytes loop("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  return GifHead() + loop + GifFrame('\x84', '\x51') + GifFrame('\x8C', '\x53') +
         GifFrame('\x94', '\x55') + ';';
}

Bytes SingleFrameGif() {
  // The frame reuses the LZW bytes of the second animated frame, so it paints the same colour
  // index.
  return GifHead() + GifFrame('\x8C', '\x53') + ';';
}

GpImage* Load(const Bytes& bytes) {
  com::IStream* stream = StreamOver(bytes);
  GpImage* image = nullptr;
  // On failure the image stays null, the failure is recorded, and the stream is still released.
  EXPECT_EQ(GdipLoadImageFromStream(stream, &image), Ok);
  stream->Release();  // the image holds its own reference
  return image;
}

Box Inked(GpBitmap* bitmap) {
  UINT width = 0, height = 0;
  GdipGetImageWidth(bitmap, &width);
  GdipGetImageHeight(bitmap, &height);
  Box box;
  for (int y = 0; y < int(height); ++y) {
    for (int x = 0; x < int(width); ++x) {
      ARGB color = 0;
      // The status is ignored, so a pixel that cannot be read stays 0 and counts as having no ink.
      // When no pixel has ink, or the size cannot be read, the result is an empty Box.
      GdipBitmapGetPixel(bitmap, x, y, &color);
      if ((color >> 24) != 0) box = box.With(x, y);
    }
  }
  return box;
}

}  // namespace gdiplus::test
