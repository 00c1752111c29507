#pragma once
// What the kit's tests share with Qt: PNG bytes drawn with Qt, GDI+ images made from them, the
// pixels of the picture last presented on a layered window and the event loop; with everything of
// KitTestBasics.h.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdint>

#include "platform/bytes/ByteBlock.h"
#include "platform/gdiplus/Gdiplus.h"
#include "platform/win32/Types.h"
#include "tests/uikit/KitTestBasics.h"

namespace kit_test {

// A picture of one colour; Format_ARGB32 (not premultiplied), 0xAARRGGBB.
QImage Solid(int width, int height, QRgb color);
// A picture whose left half is one colour and right half another.
QImage Halves(int width, int height, QRgb left, QRgb right);
bytes::ByteBlock PngBytes(const QImage& image);
// The picture decoded by the kit (DecodeImage); the caller gives it back with DisposeImage.
gdiplus::GpImage* DecodedImage(const QImage& image);

// The premultiplied pixel 0xAARRGGBB at (x, y) of the picture last presented on the window; 0 when
// none was presented or the point lies outside it.
std::uint32_t Presented(win32::HWND window, int x, int y);
// The size of the picture last presented (0 x 0 when none).
QSize PresentedSize(win32::HWND window);
// Lets the event loop run for the given time (timers tick meanwhile).
void RunEvents(int milliseconds);

}  // namespace kit_test
