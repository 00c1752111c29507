// The 35 splash frames: byte blocks of PNG files, 495 x 331, RGBA with 8 bits per channel, not
// interlaced, each one different. (What they show is checked in DecodedPictures.cpp.)
#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/SplashFrameTest.h"

namespace {

constexpr int kWidth = 495;
constexpr int kHeight = 331;
// The splash decodes one frame per 50 ms tick; frames stay within this size to decode in time.
constexpr std::size_t kLargestFrame = 90 * 1024;

std::string FrameFileName(int n) {
  return "splash/frame" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png";
}

TEST(SplashFrames, ThereAreThirtyFive) {
  EXPECT_EQ(assets::SplashFrameCount(), 35);
  EXPECT_EQ(assets::kSplashFrameCount, 35);
}

TEST(SplashFrames, NumbersOutsideTheSequenceGiveNothing) {
  for (int n : {INT_MIN, -1, 0, 36, 100, INT_MAX}) {
    EXPECT_TRUE(assets::SplashFrame(n).empty()) << n;
    EXPECT_EQ(assets::SplashFrame(n).data(), nullptr) << n;
    EXPECT_EQ(assets::SplashFrameLayout(n), nullptr) << n;
  }
}

TEST(SplashFrames, EveryFrameIsDifferent) {
  std::set<std::vector<std::uint8_t>> files;
  for (int n = 1; n <= assets::SplashFrameCount(); ++n) {
    files.insert(assets_test::Bytes(assets::SplashFrame(n)));
  }
  EXPECT_EQ(files.size(), std::size_t(assets::SplashFrameCount()));
}

using assets_test::SplashFrame;

TEST_P(SplashFrame, IsAByteBlockOfItsFile) {
  int n = GetParam();
  const std::uint8_t* layout = assets::SplashFrameLayout(n);
  ASSERT_NE(layout, nullptr);
  bytes::ByteBlockView view = assets::SplashFrame(n);
  EXPECT_EQ(bytes::ByteBlockView::ReadLe32(layout), bytes::kByteBlockMarker);
  EXPECT_EQ(bytes::ByteBlockView::ReadLe32(layout + 4), view.size());
  EXPECT_EQ(view.data(), layout + bytes::kByteBlockHeaderSize);
  // The stored layout's 32-bit fields sit on a 4-byte boundary.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(layout) % 4, 0u);
  std::vector<std::uint8_t> file = assets_test::ReadAssetFile(FrameFileName(n));
  ASSERT_FALSE(file.empty()) << FrameFileName(n);
  EXPECT_EQ(assets_test::Bytes(view), file);
}

TEST_P(SplashFrame, PngHeaderIsRgbaEightBitsNotInterlaced) {
  std::optional<assets_test::PngHeader> header =
      assets_test::ReadPngHeader(assets::SplashFrame(GetParam()));
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->width, std::uint32_t(kWidth));
  EXPECT_EQ(header->height, std::uint32_t(kHeight));
  EXPECT_EQ(header->bitDepth, 8);
  EXPECT_EQ(header->colourType, 6);  // red, green, blue, alpha
  EXPECT_EQ(header->compression, 0);
  EXPECT_EQ(header->filter, 0);
  EXPECT_EQ(header->interlace, 0);
}

TEST_P(SplashFrame, IsSmallEnoughToDecodeWithinATick) {
  bytes::ByteBlockView view = assets::SplashFrame(GetParam());
  EXPECT_GT(view.size(), 0u);
  EXPECT_LE(view.size(), kLargestFrame);
}

INSTANTIATE_TEST_SUITE_P(EachFrame, SplashFrame, ::testing::Range(1, 36),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Frame" + std::to_string(info.param);
                         });

}  // namespace
