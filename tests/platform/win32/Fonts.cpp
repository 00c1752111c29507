// CreateFontIndirectA, CreateFontA, GetStockObject(DEFAULT_GUI_FONT), GetObjectA for fonts and
// fonts in DCs.
#include <cstring>

#include "tests/platform/win32/Gdi.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Fonts = Win32Test;

// The 0xde fill makes any field GetObjectA leaves unwritten show up as a wrong value instead of
// leftover stack bytes.
LOGFONTA Read(HGDIOBJ font) {
  LOGFONTA lf;
  std::memset(&lf, 0xde, sizeof lf);
  // 60 is sizeof(LOGFONTA): five LONGs (20 bytes), eight BYTE fields (8) and the 32-byte face
  // name.
  EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), 60);
  return lf;
}

// What a Chinese system's GUI font is: 12 pixels high, regular, for the GB2312 character set.
TEST_F(Win32Fonts, TheStockGuiFontIsAChineseFaceOfTwelvePixels) {
  const LOGFONTA lf = Read(GetStockObject(DEFAULT_GUI_FONT));
  // A negative height asks for the character height in pixels, not the cell height.
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(lf.lfWidth, 0);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
  // Only a non-empty face name is required; which face it is stays open.
  EXPECT_NE(lf.lfFaceName[0], '\0');
}

TEST_F(Win32Fonts, GetObjectHonoursTheSize) {
  HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
  // A null buffer asks for the size the whole description needs.
  EXPECT_EQ(GetObjectA(font, 0, nullptr), 60);
  unsigned char buffer[80];
  std::memset(buffer, 0xde, sizeof buffer);
  // Twenty bytes are exactly the five LONG fields, lfHeight through lfWeight, so buffer[20], where
  // lfItalic would start, must keep its fill.
  EXPECT_EQ(GetObjectA(font, 20, buffer), 20);
  EXPECT_EQ(buffer[20], 0xde);  // nothing past the size given
  LONG height = 0;
  // The bytes are copied out rather than read through a cast, because a char buffer need not be
  // aligned for a LONG.
  std::memcpy(&height, buffer, sizeof height);
  EXPECT_EQ(height, -12);
  EXPECT_EQ(GetObjectA(font, 80, buffer), 60);  // never more than the LOGFONTA
  EXPECT_EQ(buffer[60], 0xde);
  // A zero size with a real buffer copies nothing and returns 0, unlike the null-buffer size query
  // above.
  EXPECT_EQ(GetObjectA(font, 0, buffer), 0);
  // 0x10 is no font handle, so nothing is copied and the result is 0.
  EXPECT_EQ(GetObjectA(reinterpret_cast<HGDIOBJ>(0x10), 60, buffer), 0);
}

TEST_F(Win32Fonts, CreateFontIndirectKeepsEveryField) {
  LOGFONTA in{};
  in.lfHeight = -20;
  in.lfWidth = 7;
  in.lfEscapement = 900;
  in.lfOrientation = 450;
  in.lfWeight = FW_BOLD;
  in.lfItalic = 1;
  in.lfUnderline = 1;
  in.lfStrikeOut = 1;
  in.lfCharSet = GB2312_CHARSET;
  in.lfOutPrecision = 3;
  in.lfClipPrecision = 2;
  in.lfQuality = 5;
  in.lfPitchAndFamily = 0x31;
  std::strcpy(in.lfFaceName, "\xCB\xCE\xCC\xE5");  // "宋体" in GBK
  HFONT font = CreateFontIndirectA(&in);
  ASSERT_NE(font, nullptr);
  const LOGFONTA out = Read(font);
  EXPECT_EQ(out.lfHeight, in.lfHeight);
  EXPECT_EQ(out.lfWidth, in.lfWidth);
  EXPECT_EQ(out.lfEscapement, in.lfEscapement);
  EXPECT_EQ(out.lfOrientation, in.lfOrientation);
  EXPECT_EQ(out.lfWeight, in.lfWeight);
  EXPECT_EQ(out.lfItalic, in.lfItalic);
  EXPECT_EQ(out.lfUnderline, in.lfUnderline);
  EXPECT_EQ(out.lfStrikeOut, in.lfStrikeOut);
  EXPECT_EQ(out.lfCharSet, in.lfCharSet);
  EXPECT_EQ(out.lfOutPrecision, in.lfOutPrecision);
  EXPECT_EQ(out.lfClipPrecision, in.lfClipPrecision);
  EXPECT_EQ(out.lfQuality, in.lfQuality);
  EXPECT_EQ(out.lfPitchAndFamily, in.lfPitchAndFamily);
  EXPECT_STREQ(out.lfFaceName, in.lfFaceName);
  // The handle differs even though the LOGFONTA is identical.
  EXPECT_NE(CreateFontIndirectA(&in), font);  // every call a new font
  EXPECT_TRUE(DeleteObject(font));
  // After deletion the handle describes nothing, so even the size query gives 0.
  EXPECT_EQ(GetObjectA(font, 0, nullptr), 0);
}

TEST_F(Win32Fonts, AFaceNameAlwaysEndsInside) {
  LOGFONTA in{};
  // All 32 bytes are 'x'; the stored name keeps the first 31 and puts the terminator in the last
  // byte, 32 - 1 = 31.
  std::memset(in.lfFaceName, 'x', sizeof in.lfFaceName);  // no terminator
  const LOGFONTA out = Read(CreateFontIndirectA(&in));
  EXPECT_EQ(std::strlen(out.lfFaceName), 31u);
}

TEST_F(Win32Fonts, CreateFontFillsALogFont) {
  // The arguments fill LOGFONTA in field order, from height through pitch and family, then the
  // face; TRUE, FALSE, TRUE give lfItalic 1, lfUnderline 0 and lfStrikeOut 1.
  HFONT font = CreateFontA(-16, 0, 0, 0, FW_SEMIBOLD, TRUE, FALSE, TRUE, DEFAULT_CHARSET, 0, 0, 0,
                           0, "WenQuanYi Micro Hei");
  const LOGFONTA lf = Read(font);
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(lf.lfWeight, FW_SEMIBOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 0);
  EXPECT_EQ(lf.lfStrikeOut, 1);
  EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
  EXPECT_STREQ(lf.lfFaceName, "WenQuanYi Micro Hei");
  // A 40-character name is cut to 31 characters, as with CreateFontIndirectA.
  const std::string longName(40, 'f');
  EXPECT_EQ(
      std::strlen(
          Read(CreateFontA(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, longName.c_str())).lfFaceName),
      31u);
  // A null face name leaves lfFaceName empty.
  EXPECT_STREQ(Read(CreateFontA(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr)).lfFaceName, "");
}

TEST_F(Win32Fonts, CreateFontIndirectWithoutALogFont) {
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

TEST_F(Win32Fonts, FontsInDcs) {
  HDC dc = CreateCompatibleDC(nullptr);
  // The font a fresh memory DC starts with; the first SelectObject must hand it back.
  const HGDIOBJ original = SelectedFont(dc);
  HFONT font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Face");
  EXPECT_EQ(SelectObject(dc, font), original);
  EXPECT_EQ(SelectedFont(dc), font);
  HDC other = CreateCompatibleDC(nullptr);
  // Unlike a bitmap, a font may go into a second DC while it is still selected into the first.
  EXPECT_NE(SelectObject(other, font), nullptr);  // a font may be in many DCs
  // Both DCs must let go of the font before DeleteObject: dc gets its original back, and other is
  // deleted along with its selection.
  SelectObject(dc, original);
  DeleteDC(other);
  EXPECT_TRUE(DeleteObject(font));
  DeleteDC(dc);
}

// A font still selected into a DC is not deleted.
TEST_F(Win32Fonts, AFontInUseIsNotDeleted) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Face");
  // The returned font is kept so it can be put back, which is what lets the later DeleteObject
  // succeed.
  const HGDIOBJ original = SelectObject(dc, font);
  // This fails only because the font is selected; once the original is back, the same call
  // succeeds.
  EXPECT_FALSE(DeleteObject(font));
  SelectObject(dc, original);
  EXPECT_TRUE(DeleteObject(font));
  DeleteDC(dc);
}

}  // namespace
}  // namespace win32test
