// Compile-time check that the published values Gdiplus.h declares are the system's. It makes no
// code. The pixel formats are the system's macros, so ours are read before its headers come in.
#include <algorithm>

#include "platform/gdiplus/Gdiplus.h"

namespace {

constexpr gdiplus::PixelFormat kOurPixelFormats[] = {
    gdiplus::PixelFormat1bppIndexed, gdiplus::PixelFormat4bppIndexed,
    gdiplus::PixelFormat8bppIndexed, gdiplus::PixelFormat16bppRGB555,
    gdiplus::PixelFormat24bppRGB,    gdiplus::PixelFormat32bppRGB,
    gdiplus::PixelFormat32bppARGB,   gdiplus::PixelFormat32bppPARGB};

}  // namespace

#include "platform/gdiplus/windows/Native.h"

namespace {

constexpr Gdiplus::PixelFormat kSystemPixelFormats[] = {
    PixelFormat1bppIndexed, PixelFormat4bppIndexed, PixelFormat8bppIndexed, PixelFormat16bppRGB555,
    PixelFormat24bppRGB,    PixelFormat32bppRGB,    PixelFormat32bppARGB,   PixelFormat32bppPARGB};
static_assert(std::ranges::equal(kOurPixelFormats, kSystemPixelFormats));

// The statuses, units, styles, alignments and format flags are enumerators on both sides.
// clang-format off
#define PLATFORM_GDIPLUS_ENUMERATORS(X) \
  X(Ok) X(GenericError) X(InvalidParameter) X(OutOfMemory) X(ObjectBusy) X(InsufficientBuffer) \
  X(NotImplemented) X(Win32Error) X(WrongState) X(Aborted) X(FileNotFound) X(ValueOverflow) \
  X(AccessDenied) X(UnknownImageFormat) X(FontFamilyNotFound) X(FontStyleNotFound) \
  X(NotTrueTypeFont) X(UnsupportedGdiplusVersion) X(GdiplusNotInitialized) X(PropertyNotFound) \
  X(PropertyNotSupported) X(UnitWorld) X(UnitDisplay) X(UnitPixel) X(UnitPoint) X(UnitInch) \
  X(UnitDocument) X(UnitMillimeter) X(FontStyleRegular) X(FontStyleBold) X(FontStyleItalic) \
  X(FontStyleBoldItalic) X(FontStyleUnderline) X(FontStyleStrikeout) X(StringAlignmentNear) \
  X(StringAlignmentCenter) X(StringAlignmentFar) X(StringFormatFlagsNoFitBlackBox) \
  X(StringFormatFlagsNoWrap) X(StringFormatFlagsNoClip)
// clang-format on

#define PLATFORM_SAME_VALUE(name)                                                               \
  static_assert(static_cast<long long>(gdiplus::name) == static_cast<long long>(Gdiplus::name), \
                #name);
PLATFORM_GDIPLUS_ENUMERATORS(PLATFORM_SAME_VALUE)
#undef PLATFORM_SAME_VALUE
#undef PLATFORM_GDIPLUS_ENUMERATORS

}  // namespace
