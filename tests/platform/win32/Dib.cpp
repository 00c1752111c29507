// CreateDIBSection.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tests/platform/win32/Gdi.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Dib = Win32Test;

TEST_F(Win32Dib, A32BitDibIsZeroFilledAndDescribed) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = DibInfo(495, 331);
  // Seeded with a non-null value, so the checks below prove the call wrote the pointer.
  void* bits = reinterpret_cast<void*>(0xdeadbeef);
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  ASSERT_NE(bits, nullptr);
  const auto* bytes = static_cast<const std::uint8_t*>(bits);
  // 495 pixels of 4 bytes make a 1980-byte row, already a multiple of 4, so 331 rows are exactly
  // 655,380 bytes. Every one of them must be zero.
  EXPECT_TRUE(std::all_of(bytes, bytes + 495 * 331 * 4, [](std::uint8_t b) { return b == 0; }));
  BITMAP bitmap;
  std::memset(&bitmap, 0xde, sizeof bitmap);
  EXPECT_EQ(GetObjectA(dib, sizeof bitmap, &bitmap), int(sizeof bitmap));
  EXPECT_EQ(bitmap.bmType, 0);
  EXPECT_EQ(bitmap.bmWidth, 495);
  EXPECT_EQ(bitmap.bmHeight, 331);
  // Rows of a 32-bit DIB need no padding: 495 pixels times 4 bytes each.
  EXPECT_EQ(bitmap.bmWidthBytes, 495 * 4);
  EXPECT_EQ(bitmap.bmPlanes, 1);
  EXPECT_EQ(bitmap.bmBitsPixel, 32);
  EXPECT_EQ(bitmap.bmBits, bits);
  EXPECT_TRUE(DeleteObject(dib));
  DeleteDC(dc);
}

TEST_F(Win32Dib, RowsOf24BitDibsArePaddedToFourBytes) {
  BITMAPINFO info = DibInfo(3, 2, 24);
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  ASSERT_NE(dib, nullptr);  // no DC needed for DIB_RGB_COLORS
  BITMAP bitmap{};
  GetObjectA(dib, sizeof bitmap, &bitmap);
  // 3 pixels of 3 bytes each give 9 bytes, rounded up to the next multiple of 4, which is 12.
  EXPECT_EQ(bitmap.bmWidthBytes, 12);  // 9 bytes of pixels, padded
  EXPECT_EQ(bitmap.bmBitsPixel, 24);
  DeleteObject(dib);
}

TEST_F(Win32Dib, ANegativeHeightIsTopDown) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = DibInfo(4, -3);
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, dib);
  SelectedBits surface;
  ASSERT_TRUE(SelectedDib(dc, &surface));
  // DibInfo(4, -3) gives a negative height, which makes the rows run top-down. The surface reports
  // the height as 3.
  EXPECT_FALSE(surface.bottomUp);
  EXPECT_EQ(surface.height, 3);
  BITMAP bitmap{};
  GetObjectA(dib, sizeof bitmap, &bitmap);
  EXPECT_EQ(bitmap.bmHeight, 3);  // reported without its sign
  SelectObject(dc, old);
  DeleteObject(dib);
  DeleteDC(dc);
}

// A case name and a function that spoils one field of an otherwise good 4 x 4 header.
struct BadHeader {
  const char* what;
  void (*change)(BITMAPINFO&);
};

// Refused, with the bits pointer cleared.
void ExpectRefused(const BadHeader& c, DWORD error) {
  BITMAPINFO info = DibInfo(4, 4);
  c.change(info);
  // Seeded with a non-null value, so the null check proves the failed call cleared it.
  void* bits = reinterpret_cast<void*>(0xdeadbeef);
  SetLastError(0);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << c.what;
  // The error is read right after the call, before anything else runs.
  const DWORD seen = GetLastError();
  EXPECT_EQ(bits, nullptr) << c.what;
  if (error != ERROR_SUCCESS) {
    EXPECT_EQ(seen, error) << c.what;
  }
}

// Headers that describe no picture at all.
TEST_F(Win32Dib, BadHeadersAreRefused) {
  const BadHeader cases[] = {
      {"no size", [](BITMAPINFO& i) { i.bmiHeader.biSize = 0; }},
      {"short header", [](BITMAPINFO& i) { i.bmiHeader.biSize = 39; }},
      {"zero width", [](BITMAPINFO& i) { i.bmiHeader.biWidth = 0; }},
      {"negative width", [](BITMAPINFO& i) { i.bmiHeader.biWidth = -4; }},
      {"zero height", [](BITMAPINFO& i) { i.bmiHeader.biHeight = 0; }},
  };
  // These headers are refused, but no particular error code is expected.
  for (const BadHeader& c : cases) ExpectRefused(c, ERROR_SUCCESS);
  BITMAPINFO info = DibInfo(4, 4);
  // A null header and a usage of 2 are both refused.
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, 2, nullptr, nullptr, 0), nullptr);
}

// The stand-in's own refusals, each with ERROR_INVALID_PARAMETER: it makes 24- and 32-bit
// BI_RGB DIBs of one plane in its own memory only (the system makes the others too), and it
// reports a picture too large for memory.
TEST_F(Win32Dib, OnlyTwentyFourAndThirtyTwoBitDibsInOwnMemory) {
  const BadHeader cases[] = {
      {"no size", [](BITMAPINFO& i) { i.bmiHeader.biSize = 0; }},
      {"zero width", [](BITMAPINFO& i) { i.bmiHeader.biWidth = 0; }},
      {"two planes", [](BITMAPINFO& i) { i.bmiHeader.biPlanes = 2; }},
      {"8 bits", [](BITMAPINFO& i) { i.bmiHeader.biBitCount = 8; }},
      {"16 bits", [](BITMAPINFO& i) { i.bmiHeader.biBitCount = 16; }},
      {"bit fields", [](BITMAPINFO& i) { i.bmiHeader.biCompression = 3; }},
  };
  // Each of these must fail with ERROR_INVALID_PARAMETER specifically.
  for (const BadHeader& c : cases) ExpectRefused(c, ERROR_INVALID_PARAMETER);
  BITMAPINFO info = DibInfo(4, 4);
  // The fifth argument names a file mapping to hold the bits. A non-null one is refused here.
  EXPECT_EQ(
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, reinterpret_cast<HANDLE>(0x10), 0),
      nullptr);
  // 100000 x 100000 pixels at 4 bytes each is 40,000,000,000 bytes. The call reports
  // ERROR_NOT_ENOUGH_MEMORY, not an invalid parameter.
  BITMAPINFO huge = DibInfo(100000, 100000);
  SetLastError(0);
  EXPECT_EQ(CreateDIBSection(nullptr, &huge, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
}

TEST_F(Win32Dib, EveryDibIsANewHandle) {
  BITMAPINFO info = DibInfo(1, 1);
  HBITMAP a = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  // The first DIB is deleted before the second is made, so a reused handle value would show up
  // here.
  DeleteObject(a);
  HBITMAP b = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  EXPECT_NE(a, b);
  BITMAP bitmap{};
  // GetObjectA on the deleted handle writes nothing and returns 0.
  EXPECT_EQ(GetObjectA(a, sizeof bitmap, &bitmap), 0);  // deleted
  DeleteObject(b);
}

}  // namespace
}  // namespace win32test
