// Font families looked up among the installed fonts.

#include "tests/platform/gdiplus/GdiplusTest.h"
#include "tests/support/WideText.h"

namespace gdiplus {
namespace {

using test::kMarker;
using namespace wide_text;

class FontFamilyTest : public test::GdiplusTest {};

// The CJK face that scripts/deps.sh installs.
TEST_F(FontFamilyTest, FindsAnInstalledFamilyIgnoringCase) {
  for (const WCHAR* name :
       {u"WenQuanYi Micro Hei"_w, u"wenquanyi micro hei"_w, u"WENQUANYI MICRO HEI"_w}) {
    GpFontFamily* family = nullptr;
    ASSERT_EQ(GdipCreateFontFamilyFromName(name, nullptr, &family), Ok);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(GdipDeleteFontFamily(family), Ok);
  }
}

TEST_F(FontFamilyTest, UnknownAndEmptyNamesAreNotFound) {
  for (const WCHAR* name : {u"No Such Face"_w, u""_w, u"WenQuanYi"_w, u"WenQuanYi Micro Hei "_w}) {
    GpFontFamily* family = reinterpret_cast<GpFontFamily*>(kMarker);
    EXPECT_EQ(GdipCreateFontFamilyFromName(name, nullptr, &family), FontFamilyNotFound);
    EXPECT_EQ(family, reinterpret_cast<GpFontFamily*>(kMarker));
  }
}

TEST_F(FontFamilyTest, NullArguments) {
  GpFontFamily* family = reinterpret_cast<GpFontFamily*>(kMarker);
  EXPECT_EQ(GdipCreateFontFamilyFromName(nullptr, nullptr, &family), InvalidParameter);
  EXPECT_EQ(family, reinterpret_cast<GpFontFamily*>(kMarker));
  EXPECT_EQ(GdipCreateFontFamilyFromName(u"WenQuanYi Micro Hei"_w, nullptr, nullptr),
            InvalidParameter);
  EXPECT_EQ(GdipDeleteFontFamily(nullptr), InvalidParameter);
}

// The stand-in's own answers: only the installed fonts (a null collection) can be searched, and
// a family is deleted once (GDI+ leaves a made-up collection and a deleted family undefined;
// Wine 8 crashes or takes them).
TEST_F(FontFamilyTest, NullArgumentsAndCollections) {
  GpFontFamily* family = reinterpret_cast<GpFontFamily*>(kMarker);
  EXPECT_EQ(GdipCreateFontFamilyFromName(u"WenQuanYi Micro Hei"_w,
                                         reinterpret_cast<GpFontCollection*>(kMarker), &family),
            InvalidParameter);
  EXPECT_EQ(family, reinterpret_cast<GpFontFamily*>(kMarker));
}

TEST_F(FontFamilyTest, DeleteOnceOnly) {
  GpFontFamily* family = nullptr;
  ASSERT_EQ(GdipCreateFontFamilyFromName(u"WenQuanYi Micro Hei"_w, nullptr, &family), Ok);
  EXPECT_EQ(GdipDeleteFontFamily(family), Ok);
  EXPECT_EQ(GdipDeleteFontFamily(family), InvalidParameter);
}

}  // namespace
}  // namespace gdiplus
