// A layered window's picture on a desktop without composition: its shape and its blend.
#include "platform/win32/internal/Backdrop.h"

#include <QPainter>
#include <vector>

namespace win32::internal {

QRegion VisibleRegion(const QImage& picture) {
  const QImage image = picture.format() == QImage::Format_ARGB32_Premultiplied
                           ? picture
                           : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::vector<QRect> rects;
  std::vector<QRect> row;     // runs of the current row
  std::size_t bandStart = 0;  // the runs of the band above in `rects`
  for (int y = 0; y < image.height(); ++y) {
    row.clear();
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      while (x < image.width() && qAlpha(pixel[x]) == 0) ++x;
      const int start = x;
      while (x < image.width() && qAlpha(pixel[x]) != 0) ++x;
      if (x > start) row.emplace_back(start, y, x - start, 1);
    }
    // A row with the same runs as the band above makes that band one row taller, which keeps the
    // shape request short for pictures with straight edges.
    const std::size_t bandSize = rects.size() - bandStart;
    bool same = !row.empty() && bandSize == row.size() && rects[bandStart].bottom() == y - 1;
    for (std::size_t i = 0; same && i < row.size(); ++i) {
      same = rects[bandStart + i].left() == row[i].left() &&
             rects[bandStart + i].right() == row[i].right();
    }
    if (same) {
      for (std::size_t i = bandStart; i < rects.size(); ++i) rects[i].setBottom(y);
    } else if (!row.empty()) {
      bandStart = rects.size();
      rects.insert(rects.end(), row.begin(), row.end());
    }
  }
  QRegion region;
  // Sorted by row, then column, banded and never touching: what QRegion takes as it is.
  if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
  return region;
}

QImage BlendOver(QSize size, const QImage& picture, const QImage& backdrop, QPoint backdropAt) {
  QImage blended(size, QImage::Format_RGB32);
  blended.fill(Qt::black);
  QPainter painter(&blended);
  if (!backdrop.isNull()) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(backdropAt, backdrop);
  }
  if (!picture.isNull()) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, picture);
  }
  return blended;
}

}  // namespace win32::internal
