#pragma once
// Inside the stand-in only: how a per-pixel-alpha picture looks on a desktop that composes no
// translucency. The window is cut to the picture's visible pixels, and those pixels are the
// picture laid over what lay behind the window. Pure functions on images; they never fail (an
// empty picture gives an empty region).

#include <QImage>
#include <QPoint>
#include <QRegion>

namespace win32::internal {

// The pixels of a premultiplied ARGB32 picture whose alpha is not 0, as one region in the
// picture's coordinates (bands of rows, one rectangle per run of visible pixels).
QRegion VisibleRegion(const QImage& picture);

// A `size` image, opaque: `backdrop` (placed with its top-left corner at `backdropAt`, black where
// it does not reach) with the premultiplied `picture` drawn over it at (0, 0), source over.
QImage BlendOver(QSize size, const QImage& picture, const QImage& backdrop, QPoint backdropAt);

}  // namespace win32::internal
