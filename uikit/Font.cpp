/*
 * Wraps one GDI+ font per Font object, made from a family name, a device context or a window's GDI
 * font. Every creator ends in SetHandle, which deletes the held font before keeping the new one,
 * so a failed creation leaves the object empty and does not keep the old font. Creation by name
 * goes through a family looked up for that one call. CreateFromGdiFont reads the GDI LOGFONT and
 * maps its weight, flags, face and height onto that same path.
 */
#include "uikit/Font.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/win32/Gdi.h"
#include "platform/win32/Window.h"
#include "uikit/FontFamily.h"

namespace uikit {

namespace {

// The font of a family made for this one creation and gone right after it.
gdiplus::GpStatus CreateInFamily(const char* familyName, float emSize, int style, int unit,
                                 gdiplus::GpFont** font) {
  FontFamily family;
  family.CreateFromName(familyName);
  return gdiplus::GdipCreateFont(family.GetHandle(), emSize, style,
                                 static_cast<gdiplus::Unit>(unit), font);
}

}  // namespace

int FontStyleOf(win32::LONG weight, win32::BYTE italic, win32::BYTE underline,
                win32::BYTE strikeOut) {
  int style = gdiplus::FontStyleRegular;
  // Worked example: weight 700 with underline 1 gives Bold | Underline, 1 | 4 = 5, while weight
  // 800 stays without bold.
  if (weight == win32::FW_SEMIBOLD || weight == win32::FW_BOLD) style |= gdiplus::FontStyleBold;
  if (italic == 1) style |= gdiplus::FontStyleItalic;
  if (underline == 1) style |= gdiplus::FontStyleUnderline;
  if (strikeOut == 1) style |= gdiplus::FontStyleStrikeout;
  return style;
}

void Font::Release() {
  handle_.reset();
}

gdiplus::GpStatus Font::Create(const char* familyName, float emSize, int style, int unit) {
  gdiplus::GpFont* font = nullptr;
  const gdiplus::GpStatus status = CreateInFamily(familyName, emSize, style, unit, &font);
  // On failure the earlier font is still deleted, because null replaces it.
  SetHandle(status == gdiplus::Ok ? font : nullptr);
  return status;
}

gdiplus::GpStatus Font::CreateFromDC(win32::HDC dc) {
  gdiplus::GpFont* font = nullptr;
  const gdiplus::GpStatus status = gdiplus::GdipCreateFontFromDC(dc, &font);
  SetHandle(status == gdiplus::Ok ? font : nullptr);
  return status;
}

gdiplus::GpFont* Font::CreateFromWindow(win32::HWND window) {
  const win32::LRESULT gdiFont = win32::SendMessageA(window, win32::WM_GETFONT, 0, 0);
  return CreateFromGdiFont(reinterpret_cast<win32::HFONT>(gdiFont));
}

gdiplus::GpFont* Font::CreateFromGdiFont(win32::HFONT gdiFont) {
  if (gdiFont == nullptr) return nullptr;
  win32::LOGFONTA logFont{};
  // A failed read zeroes every field, which gives regular style and an em size of 0.
  if (win32::GetObjectA(gdiFont, sizeof(win32::LOGFONTA), &logFont) == 0) logFont = {};
  const int style =
      FontStyleOf(logFont.lfWeight, logFont.lfItalic, logFont.lfUnderline, logFont.lfStrikeOut);
  // The face name need not end with a zero byte inside its 32 bytes.
  const std::string faceName(logFont.lfFaceName,
                             strnlen(logFont.lfFaceName, sizeof(logFont.lfFaceName)));
  // Cell height and character height of the same size give the same em size.
  const float emSize = static_cast<float>(std::abs(static_cast<double>(logFont.lfHeight)));
  // Example: lfHeight -16 and lfHeight 16 both give an em size of 16 pixels.
  gdiplus::GpFont* font = nullptr;
  CreateInFamily(faceName.c_str(), emSize, style, gdiplus::UnitPixel, &font);
  SetHandle(font);
  return handle_.get();
}

gdiplus::GpFont* Font::GetHandle() const {
  return handle_.get();
}

void Font::SetHandle(gdiplus::GpFont* handle) {
  Release();
  handle_.reset(handle);
}

gdiplus::GpStatus Font::GetStyle(int* style) const {
  return gdiplus::GdipGetFontStyle(handle_.get(), style);
}

gdiplus::GpStatus Font::GetSize(float* size) const {
  return gdiplus::GdipGetFontSize(handle_.get(), size);
}

gdiplus::GpStatus Font::GetUnit(int* unit) const {
  gdiplus::Unit value = gdiplus::UnitWorld;
  // GDI+ writes a Unit enum, not an int, so the value goes through a local. A null unit is passed
  // on as null, and GDI+'s status for it is returned.
  const gdiplus::GpStatus status =
      gdiplus::GdipGetFontUnit(handle_.get(), unit != nullptr ? &value : nullptr);
  if (status == gdiplus::Ok && unit != nullptr) *unit = value;
  return status;
}

gdiplus::GpStatus Font::GetHeight(const gdiplus::GpGraphics* graphics, float* height) const {
  return gdiplus::GdipGetFontHeight(handle_.get(), graphics, height);
}

}  // namespace uikit
