// The program icon: a byte block of its PNG file. (What it shows is checked in
// DecodedPictures.cpp.)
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
