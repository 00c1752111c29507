// The font object: the rules of a font from a GDI font, and that the object owns its GDI+ font.
#include <gtest/gtest.h>

#include <type_traits>

#include "platform/win32/Gdi.h"
#include "platform/win32/Window.h"
#include "tests/uikit/KitTestBasics.h"
#include "uikit/Font.h"

namespace {

using namespace kit_test;

// The font the tool's machines have (the build installs it).
constexpr char kFace[] = "WenQuanYi Micro Hei";

// uikit::Font deletes its GDI+ font when it is destroyed (the last test checks this), so this
// check stops the build if the class ever becomes copyable.
static_assert(!std::is_copy_constructible_v<uikit::Font>);

using TextResources = KitStarted;

// One GDI style (weight, italic, underline and strike-out bytes) with the GDI+ style bits that
// FontStyleOf is expected to give for it.
struct StyleCase {
  win32::LONG weight;
  win32::BYTE italic, underline, strikeOut;
  int expected;
};
// Only weights 600 and 700 map to bold; 400, 800 and 900 stay regular. Each flag byte counts only
// when it is exactly 1, so 255 or 2 give regular. The last row sets everything and expects Bold 1
// | Italic 2 | Underline 4 | Strikeout 8 = 15.
const StyleCase kStyleCases[] = {
    {400, 0, 0, 0, gdiplus::FontStyleRegular},   {600, 0, 0, 0, gdiplus::FontStyleBold},
    {700, 0, 0, 0, gdiplus::FontStyleBold},      {800, 0, 0, 0, gdiplus::FontStyleRegular},
    {900, 0, 0, 0, gdiplus::FontStyleRegular},   {400, 1, 0, 0, gdiplus::FontStyleItalic},
    {400, 255, 0, 0, gdiplus::FontStyleRegular}, {400, 0, 1, 0, gdiplus::FontStyleUnderline},
    {400, 0, 255, 0, gdiplus::FontStyleRegular}, {400, 0, 0, 1, gdiplus::FontStyleStrikeout},
    {400, 0, 0, 2, gdiplus::FontStyleRegular},   {700, 1, 1, 1, 1 | 2 | 4 | 8},
};

TEST(FontStyleOf, FollowsTheWeightAndByteRules) {
  for (const StyleCase& c : kStyleCases) {
    // The streamed message names the failing row, because a table loop would otherwise report only
    // the two numbers.
    EXPECT_EQ(uikit::FontStyleOf(c.weight, c.italic, c.underline, c.strikeOut), c.expected)
        << "weight " << c.weight << " italic " << int(c.italic) << " underline " << int(c.underline)
        << " strikeout " << int(c.strikeOut);
  }
}

TEST_F(TextResources, FontFromGdiFontTakesStyleSizeAndPixels) {
  struct Case {
    win32::LONG height;
    StyleCase style;
  };
  // The rows reuse kStyleCases by index: [0] 400 regular, [1] 600 bold, [2] 700 bold, [3] 800
  // regular, [5] italic, [6] italic byte 255 read as regular. Each height appears both negative
  // and positive.
  const Case cases[] = {
      {-12, kStyleCases[0]}, {12, kStyleCases[0]},  {-12, kStyleCases[1]}, {12, kStyleCases[2]},
      {-12, kStyleCases[3]}, {-20, kStyleCases[5]}, {-12, kStyleCases[6]},
  };
  for (const Case& c : cases) {
    win32::HFONT gdiFont =
        win32::CreateFontA(c.height, 0, 0, 0, c.style.weight, c.style.italic, c.style.underline,
                           c.style.strikeOut, win32::DEFAULT_CHARSET, 0, 0, 0, 0, kFace);
    ASSERT_NE(gdiFont, nullptr);
    // A fresh object on each pass, so every case starts empty; it deletes its GDI+ font when the
    // pass ends.
    uikit::Font font;
    gdiplus::GpFont* made = font.CreateFromGdiFont(gdiFont);
    ASSERT_NE(made, nullptr) << c.height;
    // The object keeps the font it returned, so the getters below query that same font.
    EXPECT_EQ(font.GetHandle(), made);
    int style = -1;
    float size = -1;
    int unit = -1;
    EXPECT_EQ(font.GetStyle(&style), gdiplus::Ok);
    EXPECT_EQ(font.GetSize(&size), gdiplus::Ok);
    EXPECT_EQ(font.GetUnit(&unit), gdiplus::Ok);
    EXPECT_EQ(style, c.style.expected) << "weight " << c.style.weight;
    // The size is the absolute GDI height: -20 and 20 both give 20.
    EXPECT_EQ(size, float(c.height < 0 ? -c.height : c.height)) << c.height;
    EXPECT_EQ(unit, gdiplus::UnitPixel);
    // The GDI font can be deleted right away; the GDI+ font made from it stays in the object.
    win32::DeleteObject(gdiFont);
  }
}

TEST_F(TextResources, FontFromNoGdiFontKeepsWhatTheObjectHeld) {
  uikit::Font font;
  EXPECT_EQ(font.CreateFromGdiFont(nullptr), nullptr);
  EXPECT_EQ(font.GetHandle(), nullptr);
  ASSERT_EQ(font.Create(kFace, 10, 0, gdiplus::UnitPixel), gdiplus::Ok);
  gdiplus::GpFont* held = font.GetHandle();
  EXPECT_EQ(font.CreateFromGdiFont(nullptr), nullptr);
  EXPECT_EQ(font.GetHandle(), held);
}

TEST_F(TextResources, FontFromAWindowUsesItsOwnFont) {
  TestWindow window(0, 0, 50, 20);
  win32::HWND box = CreateChild(window, "EDIT", 0, 0, 50, 20);
  uikit::Font font;
  // A new EDIT control has had no WM_SETFONT, so there is no font of its own to convert.
  EXPECT_EQ(font.CreateFromWindow(box), nullptr) << "a control without a font of its own";
  EXPECT_EQ(font.GetHandle(), nullptr);
  win32::HFONT gdiFont =
      win32::CreateFontA(-14, 0, 0, 0, 700, 0, 0, 0, win32::DEFAULT_CHARSET, 0, 0, 0, 0, kFace);
  // After this message the control uses the font, so the control is destroyed before the font is
  // deleted at the end.
  win32::SendMessageA(box, win32::WM_SETFONT, reinterpret_cast<win32::WPARAM>(gdiFont), 0);
  ASSERT_NE(font.CreateFromWindow(box), nullptr);
  float size = 0;
  int style = 0;
  font.GetSize(&size);
  font.GetStyle(&style);
  // Height -14 at weight 700 gives 14 pixels, bold.
  EXPECT_EQ(size, 14.0f);
  EXPECT_EQ(style, gdiplus::FontStyleBold);
  win32::DestroyWindow(box);
  win32::DeleteObject(gdiFont);
}

TEST_F(TextResources, FontReleaseAndFailedCreateEmptyTheObject) {
  uikit::Font font;
  font.Release();  // empty: nothing
  ASSERT_EQ(font.Create(kFace, 11, gdiplus::FontStyleItalic, gdiplus::UnitPoint), gdiplus::Ok);
  gdiplus::GpFont* first = font.GetHandle();
  ASSERT_NE(first, nullptr);
  int unit = -1;
  font.GetUnit(&unit);
  EXPECT_EQ(unit, gdiplus::UnitPoint);
  // A failed create deletes the old font and leaves the object empty.
  EXPECT_NE(font.Create("No Such Face Anywhere", 11, 0, gdiplus::UnitPixel), gdiplus::Ok);
  EXPECT_EQ(font.GetHandle(), nullptr);
  float size = 0;
  // The test reads InvalidParameter from GDI+ as the sign that the first font was deleted by the
  // failed Create.
  EXPECT_EQ(gdiplus::GdipGetFontSize(first, &size), gdiplus::InvalidParameter);
  // Operations on an empty object hand GDI+ a null font.
  EXPECT_EQ(font.GetSize(&size), gdiplus::InvalidParameter);

  ASSERT_EQ(font.Create(kFace, 9, 0, gdiplus::UnitPixel), gdiplus::Ok);
  gdiplus::GpFont* second = font.GetHandle();
  font.Release();
  // The second Release must not delete again; the handle is already null.
  font.Release();  // twice releases once
  EXPECT_EQ(font.GetHandle(), nullptr);
  // InvalidParameter here shows that Release deleted the second font.
  EXPECT_EQ(gdiplus::GdipDeleteFont(second), gdiplus::InvalidParameter);
}

TEST_F(TextResources, FontSetHandleReleasesTheOldOne) {
  uikit::Font font;
  ASSERT_EQ(font.Create(kFace, 9, 0, gdiplus::UnitPixel), gdiplus::Ok);
  gdiplus::GpFont* old = font.GetHandle();
  font.SetHandle(nullptr);
  EXPECT_EQ(gdiplus::GdipDeleteFont(old), gdiplus::InvalidParameter);
  gdiplus::GpFont* destroyedWithObject = nullptr;
  {
    uikit::Font scoped;
    scoped.Create(kFace, 9, 0, gdiplus::UnitPixel);
    destroyedWithObject = scoped.GetHandle();
    ASSERT_NE(destroyedWithObject, nullptr);
  }
  // The scoped object's destructor deleted its font, so GDI+ no longer knows it.
  EXPECT_EQ(gdiplus::GdipDeleteFont(destroyedWithObject), gdiplus::InvalidParameter);
}

}  // namespace
