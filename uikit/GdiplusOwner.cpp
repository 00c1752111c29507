/*
 * Each maker creates one GDI+ object into a local that starts null and hands it straight to its
 * owner, with the status ignored.
 */
#include "uikit/GdiplusOwner.h"

namespace uikit {

OwnedBrush MakeSolidBrush(gdiplus::ARGB color) {
  gdiplus::GpSolidFill* brush = nullptr;
  gdiplus::GdipCreateSolidFill(color, &brush);
  return OwnedBrush(brush);
}

OwnedPen MakeThinPen(gdiplus::ARGB color) {
  gdiplus::GpPen* pen = nullptr;
  gdiplus::GdipCreatePen1(color, 1.0f, gdiplus::UnitWorld, &pen);
  return OwnedPen(pen);
}

}  // namespace uikit
