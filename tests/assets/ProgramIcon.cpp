// The program icon: a byte block of its PNG file, and the icon file of the Windows program.
// (What the PNG shows is checked in DecodedPictures.cpp.)
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "tests/assets/AssetFiles.h"

namespace {

TEST(ProgramIcon, IsAByteBlockOfTheIconFile) {
  const std::uint8_t* layout = assets::ProgramIconLayout();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(bytes::ByteBlockView::ReadLe32(layout), bytes::kByteBlockMarker);
  bytes::ByteBlockView view = assets::ProgramIcon();
  EXPECT_EQ(bytes::ByteBlockView::ReadLe32(layout + 4), view.size());
  EXPECT_FALSE(view.empty());
  EXPECT_EQ(assets_test::Bytes(view), assets_test::ReadAssetFile("icon/program.png"));
}

}  // namespace

// The Windows program's icon resource: one entry per size Windows asks for, each 32-bit with its
// pixels of its own size; the 256-pixel one as a PNG file (as Windows takes it from Vista on), the
// others as bitmaps with the mask after their colours.
TEST(ProgramIcon, IcoFileHoldsEverySizeWindowsAsksFor) {
  const std::vector<std::uint8_t> ico = assets_test::ReadAssetFile("icon/program.ico");
  ASSERT_GE(ico.size(), 6u);
  auto le16 = [&](std::size_t at) { return std::uint32_t(ico[at] | ico[at + 1] << 8); };
  auto le32 = [&](std::size_t at) { return le16(at) | le16(at + 2) << 16; };
  EXPECT_EQ(le16(0), 0u);  // reserved
  EXPECT_EQ(le16(2), 1u);  // an icon, not a cursor
  const std::uint32_t count = le16(4);
  const std::vector<std::uint32_t> sizes = {16, 24, 32, 48, 64, 128, 256};
  ASSERT_EQ(count, sizes.size());
  ASSERT_GE(ico.size(), 6 + 16 * count);
  for (std::uint32_t k = 0; k < count; ++k) {
    SCOPED_TRACE(sizes[k]);
    const std::size_t entry = 6 + 16 * k;
    const std::uint32_t side = ico[entry] == 0 ? 256 : ico[entry];
    EXPECT_EQ(side, sizes[k]);
    EXPECT_EQ(ico[entry + 1] == 0 ? 256u : ico[entry + 1], side);
    EXPECT_EQ(le16(entry + 6), 32u);  // bits per pixel
    const std::uint32_t size = le32(entry + 8);
    const std::uint32_t offset = le32(entry + 12);
    ASSERT_LE(std::uint64_t(offset) + size, ico.size());
    const bytes::ByteBlock image(ico.data() + offset, size);
    if (side == 256) {
      const auto header = assets_test::ReadPngHeader(image);
      ASSERT_TRUE(header.has_value());
      EXPECT_EQ(header->width, 256u);
      EXPECT_EQ(header->height, 256u);
    } else {
      // BITMAPINFOHEADER: width, twice the height (colours and mask), 32 bits; then the colours
      // and a 1-bit mask of rows padded to 32 bits.
      ASSERT_GE(size, 40u);
      EXPECT_EQ(le32(offset), 40u);
      EXPECT_EQ(le32(offset + 4), side);
      EXPECT_EQ(le32(offset + 8), 2 * side);
      EXPECT_EQ(le16(offset + 14), 32u);
      EXPECT_EQ(size, 40 + side * side * 4 + side * ((side + 31) / 32 * 4));
    }
  }
}
