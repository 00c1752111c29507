#pragma once
// Inside the GDI+ stand-in only: the picture a graphics draws on, opened for one drawing call, and
// the rules GDI+ draws by.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/Objects.h"
#include "platform/win32/internal/Surface.h"

namespace gdiplus::internal {

// Opens the target of a graphics: a bitmap's own pixels, or the DIB selected into its DC (a
// bottom-up DIB is drawn upright in a copy, made when first asked for, that the destructor writes
// back). A DC with no 32-bit DIB selected gives no picture: the call succeeds and draws nothing,
// as on a window DC.
class Canvas {
 public:
  Canvas() = default;
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // InvalidParameter when `graphics` is no graphics of the table, or its bitmap is gone.
  GpStatus Open(const GpGraphics* graphics);
  // The picture to paint on; null when there is none (or no upright copy of a bottom-up DIB can
  // be made). Asking for it counts as drawing on a bitmap, which is no longer blank.
  QImage* picture();
  // The bitmap drawn on, or null for a DC.
  const ImageObject* image() const { return image_; }

  // Draws `source`'s pixels unscaled with their top-left corner at `at`, clipped to the target,
  // where every target pixel they cover is still fully transparent black: source-over then gives
  // the source's own premultiplied pixels, so rows are copied instead of blended. A blank bitmap
  // that the source covers exactly shares the source's pixels (never the caller's memory of a
  // bitmap made over it), until either is drawn on. False, with nothing drawn, in other cases.
  bool CopyOntoBlank(const ImageObject& source, QPoint at);

 private:
  ImageObject* image_{nullptr};
  QImage view_;
  win32::internal::DibSurface dib_;  // the DIB drawn on, when the target is a DC
  bool writeBack_{false};            // view_ is an upright copy of a bottom-up DIB
};

inline QColor ToQColor(ARGB color) {
  return QColor::fromRgba(color);
}

// Fills `area`, given in GDI+ coordinates, as GDI+ fills without antialiasing: a pixel is covered
// when its centre is inside, pixel centres lie on integer coordinates, and a centre on an edge
// counts for the top and left edges only.
void FillAliased(QPainter& painter, const QPainterPath& area, ARGB color);

}  // namespace gdiplus::internal
