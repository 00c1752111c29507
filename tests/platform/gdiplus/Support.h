#pragma once
// Shared pieces of the GDI+ tests, the same on both systems: streams over bytes, small pictures
// written byte by byte (PNG, 24-bit BMP, GIF) or kept as a file (a JPEG), and rectangles and
// regions of pixels to say where ink is expected; with everything of GdiplusTest.h.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdiplus/Gdiplus.h"
#include "tests/platform/gdiplus/GdiplusTest.h"

namespace gdiplus::test {

// A file's bytes.
using Bytes = std::string;

// A rectangle of pixels: left, top, width, height. Empty when either size is not positive;
// right() and bottom() are the last column and row inside it.
class Box {
 public:
  Box() = default;
  Box(int left, int top, int width, int height)
      : left_(left), top_(top), width_(width), height_(height) {}
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int right() const { return left_ + width_ - 1; }
  int bottom() const { return top_ + height_ - 1; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  int centerX() const { return (left_ + right()) / 2; }
  int centerY() const { return (top_ + bottom()) / 2; }
  bool contains(int x, int y) const {
    return !empty() && x >= left_ && x <= right() && y >= top_ && y <= bottom();
  }
  bool contains(const Box& inner) const {
    return !inner.empty() && contains(inner.left(), inner.top()) &&
           contains(inner.right(), inner.bottom());
  }
  // The smallest box that holds this one and the pixel (x, y).
  Box With(int x, int y) const;

 private:
  int left_{0};
  int top_{0};
  int width_{0};
  int height_{0};
};

// A set of pixels made of boxes.
class Region {
 public:
  Region() = default;
  Region(int left, int top, int width, int height);
  bool contains(int x, int y) const { return pixels_.count({x, y}) != 0; }
  Region operator+(const Region& other) const;
  Region operator-(const Region& other) const;

 private:
  std::set<std::pair<int, int>> pixels_;
};

// A stream over a copy of `bytes`, freed with the stream's last reference.
com::IStream* StreamOver(const Bytes& bytes);

// `pixels` (width x height ARGB values, row by row) as a PNG file: 8-bit RGBA, or 8-bit RGB
// (every alpha taken as opaque) when `alpha` is false.
Bytes Png(int width, int height, const std::vector<ARGB>& pixels, bool alpha = true);
// The same pixels as a 24-bit BMP file (rows bottom-up, as BMP stores them).
Bytes Bmp(int width, int height, const std::vector<ARGB>& pixels);
// A 16 by 8 JPEG whose left half is red and right half blue (best quality).
Bytes RedBlueJpeg();
// A 2 by 2 animated GIF of three frames: all red, then all blue, then all green.
Bytes AnimatedGif();
// A 2 by 2 GIF of one frame, all blue.
Bytes SingleFrameGif();

// Decodes `bytes`; null with a test failure when GDI+ refuses them.
GpImage* Load(const Bytes& bytes);
// The smallest box that holds every pixel whose alpha is not 0.
Box Inked(GpBitmap* bitmap);

}  // namespace gdiplus::test
