#pragma once
// Shared pieces of the GDI+ tests that use Qt: streams over bytes, small pictures encoded by Qt
// or written byte by byte, and the inked part of a bitmap; with everything of GdiplusTest.h.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include "platform/gdiplus/Gdiplus.h"
#include "tests/platform/gdiplus/GdiplusTest.h"

namespace gdiplus::test {

// A stream over a copy of `bytes`, freed with the stream's last reference.
com::IStream* StreamOver(const QByteArray& bytes);
// `image` encoded as a file of `format` ("PNG", "BMP", "JPEG").
QByteArray Encode(const QImage& image, const char* format);
// A 2 by 2 animated GIF of three frames: all red, then all blue, then all green.
QByteArray AnimatedGif();
// A 2 by 2 GIF of one frame, all blue.
QByteArray SingleFrameGif();

// Decodes `bytes`; null with a test failure when GDI+ refuses them.
GpImage* Load(const QByteArray& bytes);
// The smallest rectangle that holds every pixel whose alpha is not 0.
QRect Inked(GpBitmap* bitmap);

}  // namespace gdiplus::test
