// The font family object: a family from a face name, owned by the object until it is replaced.
#include "uikit/FontFamily.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "tests/uikit/KitTestBasics.h"

namespace {

using namespace kit_test;

// The font the tool's machines have (the build installs it).
constexpr char kFace[] = "WenQuanYi Micro Hei";

using TextResources = KitStarted;

static_assert(!std::is_copy_constructible_v<uikit::FontFamily>);

TEST_F(TextResources, FontFamilyFromName) {
  uikit::FontFamily family;
  EXPECT_EQ(family.CreateFromName(kFace), gdiplus::Ok);
  gdiplus::GpFontFamily* held = family.GetHandle();
  ASSERT_NE(held, nullptr);
  EXPECT_NE(family.CreateFromName(""), gdiplus::Ok) << "the empty name is refused";
  EXPECT_EQ(family.GetHandle(), nullptr);
  EXPECT_EQ(gdiplus::GdipDeleteFontFamily(held), gdiplus::InvalidParameter) << "old one deleted";
  EXPECT_NE(family.CreateFromName("No Such Face Anywhere"), gdiplus::Ok);
  EXPECT_EQ(family.GetHandle(), nullptr);
  family.Release();
  family.Release();
}

}  // namespace
