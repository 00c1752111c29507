// Opening a graphics' target for one drawing call, and GDI+'s pixel rule for filled areas.

#include "platform/gdiplus/Canvas.h"

#include <algorithm>
#include <cstring>

namespace gdiplus::internal {
namespace {

void CopyFlipped(const std::uint8_t* from, int fromStride, std::uint8_t* to, int toStride,
                 int width, int height) {
  for (int row = 0; row < height; ++row) {
    std::memcpy(to + std::ptrdiff_t(height - 1 - row) * toStride,
                from + std::ptrdiff_t(row) * fromStride, std::size_t(width) * 4);
  }
}

bool AllZero(const std::uint8_t* bytes, std::size_t count) {
  return count == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, count - 1) == 0);
}

}  // namespace

GpStatus Canvas::Open(const GpGraphics* graphics) {
  auto* object = Find<GraphicsObject>(graphics);
  if (object == nullptr) return InvalidParameter;
  if (object->image != nullptr) {
    auto* image = Find<ImageObject>(object->image);
    if (image == nullptr) return InvalidParameter;
    image_ = image;
    return Ok;
  }
  // The DC's bitmap is looked up again for every call: it may have been changed or deleted.
  win32::internal::DibSurface dib;
  if (win32::internal::SelectedDib(object->dc, &dib) && dib.bits != nullptr && dib.width > 0 &&
      dib.height > 0) {
    dib_ = dib;
  }
  return Ok;
}

QImage* Canvas::picture() {
  if (image_ != nullptr) {
    image_->blank = false;
    return &image_->pixels;
  }
  if (dib_.bits == nullptr) return nullptr;
  if (view_.isNull()) {
    if (dib_.bottomUp) {
      view_ = QImage(dib_.width, dib_.height, QImage::Format_ARGB32_Premultiplied);
      if (view_.isNull()) return nullptr;
      CopyFlipped(dib_.bits, dib_.stride, view_.bits(), int(view_.bytesPerLine()), dib_.width,
                  dib_.height);
      writeBack_ = true;
    } else {
      view_ = QImage(dib_.bits, dib_.width, dib_.height, dib_.stride,
                     QImage::Format_ARGB32_Premultiplied);
    }
    view_.setDotsPerMeterX(kDotsPerMeter);
    view_.setDotsPerMeterY(kDotsPerMeter);
  }
  return &view_;
}

bool Canvas::CopyOntoBlank(const ImageObject& object, QPoint at) {
  const QImage& source = object.pixels;
  if (source.format() != QImage::Format_ARGB32_Premultiplied || !view_.isNull()) return false;
  if (image_ != nullptr) {
    // The first drawing on either picture gives it a copy of its own (QImage shares until then).
    if (!image_->blank || &object == image_ || object.callerMemory || at != QPoint(0, 0) ||
        image_->pixels.size() != source.size() || image_->pixels.format() != source.format()) {
      return false;
    }
    image_->pixels = source;
    image_->pixels.setDotsPerMeterX(kDotsPerMeter);
    image_->pixels.setDotsPerMeterY(kDotsPerMeter);
    image_->blank = false;
    return true;
  }
  if (dib_.bits == nullptr) return false;
  const QRect area = QRect(at, source.size()) & QRect(0, 0, dib_.width, dib_.height);
  if (area.isEmpty()) return true;  // nothing of the source falls on the DIB
  const std::size_t rowBytes = std::size_t(area.width()) * 4;
  auto storedRow = [this](int y) {
    const int stored = dib_.bottomUp ? dib_.height - 1 - y : y;
    return dib_.bits + std::ptrdiff_t(stored) * dib_.stride;
  };
  for (int y = area.top(); y <= area.bottom(); ++y) {
    if (!AllZero(storedRow(y) + std::ptrdiff_t(area.left()) * 4, rowBytes)) return false;
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const std::uint8_t* from = source.constScanLine(y - at.y()) + (area.left() - at.x()) * 4;
    std::memcpy(storedRow(y) + std::ptrdiff_t(area.left()) * 4, from, rowBytes);
  }
  return true;
}

Canvas::~Canvas() {
  if (writeBack_) {
    CopyFlipped(view_.constBits(), int(view_.bytesPerLine()), dib_.bits, dib_.stride, view_.width(),
                view_.height());
  }
}

// Qt samples pixel centres at half-integer coordinates and gives a centre on an edge to the right
// and bottom edges. Moving the area by half a pixel puts GDI+'s centres on Qt's; taking a sixty-
// fourth of a pixel off that move hands edge centres to the top and left edges instead.
void FillAliased(QPainter& painter, const QPainterPath& area, ARGB color) {
  constexpr qreal kShift = 0.5 - 1.0 / 64;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(kShift, kShift);
  painter.fillPath(area, ToQColor(color));
  painter.restore();
}

}  // namespace gdiplus::internal
