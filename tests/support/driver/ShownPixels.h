#pragma once
// A window's snapshot (the 24-bit bottom-up bitmap file Window::Snapshot gives) read as pixels
// counted from its top-left corner, on every backend, and what the look tests ask of an area of
// it. Holds a copy of the file; a file it cannot read has no pixels (Width() and Height() 0), and
// a pixel outside the picture reads as black.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/bytes/ByteBlock.h"
#include "platform/runtime/Forms.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {

class ShownPixels {
 public:
  explicit ShownPixels(bytes::ByteBlock bmp) : bmp_(std::move(bmp)) {
    if (bmp_.size() < 54 || bmp_.data()[0] != 'B' || bmp_.data()[1] != 'M' || Le(28, 2) != 24) {
      return;
    }
    offset_ = Le(10, 4);
    const auto width = static_cast<int>(Le(18, 4));
    const auto height = static_cast<int>(Le(22, 4));
    stride_ = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (width <= 0 || height <= 0 ||
        offset_ + stride_ * static_cast<std::size_t>(height) > bmp_.size()) {
      return;
    }
    width_ = width;
    height_ = height;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

  Rgb At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
    const std::size_t at = offset_ + static_cast<std::size_t>(height_ - 1 - y) * stride_ +
                           static_cast<std::size_t>(x) * 3;
    return Rgb{bmp_.data()[at + 2], bmp_.data()[at + 1], bmp_.data()[at]};
  }

  // How many pixels of `area` (in snapshot coordinates) `test` holds for.
  int Count(const driver::Place& area, const std::function<bool(Rgb)>& test) const {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
      for (int x = area.left; x < area.left + area.width; ++x) count += test(At(x, y)) ? 1 : 0;
    }
    return count;
  }

  // Whether two areas of the same size hold the same pixels.
  bool SameAs(const driver::Place& area, const ShownPixels& other,
              const driver::Place& otherArea) const {
    if (area.width != otherArea.width || area.height != otherArea.height) return false;
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        if (!(At(area.left + x, area.top + y) == other.At(otherArea.left + x, otherArea.top + y))) {
          return false;
        }
      }
    }
    return true;
  }

  // The smallest place holding every pixel of `area` that `test` holds for; empty if none does.
  driver::Place InkOf(const driver::Place& area, const std::function<bool(Rgb)>& test) const {
    int left = area.left + area.width, top = area.top + area.height, right = -1, bottom = -1;
    for (int y = area.top; y < area.top + area.height; ++y) {
      for (int x = area.left; x < area.left + area.width; ++x) {
        if (!test(At(x, y))) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
  }

 private:
  std::uint32_t Le(std::size_t at, int size) const {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
      value = value << 8 | bmp_.data()[at + static_cast<std::size_t>(i)];
    return value;
  }

  bytes::ByteBlock bmp_;
  std::size_t offset_{0};
  std::size_t stride_{0};
  int width_{0};
  int height_{0};
};

// The window's snapshot once the events now waiting are handled (so what was changed is painted).
inline ShownPixels ShotOf(Window& window) {
  driver::ProcessEvents(10);
  return ShownPixels(window.Snapshot());
}

// Colour classes the look tests use: a caption's dark ink, a red one, a light background.
inline bool Dark(Rgb c) {
  return c.r < 80 && c.g < 80 && c.b < 80;
}
inline bool Reddish(Rgb c) {
  return c.r > 150 && c.g < 100 && c.b < 100;
}
inline bool Light(Rgb c) {
  return c.r > 150 && c.g > 150 && c.b > 150;
}

// The colour of the grid of a list view shown at `list`: the first pixel that is not black along
// an empty slot near the list's bottom, left to right from inside its frame (the first column's
// right edge, or a row's line).
inline Rgb ListGridColour(const ShownPixels& shot, const driver::Place& list) {
  const int y = list.top + list.height - 4;
  int x = list.left + 2;
  while (x < list.left + list.width - 2 && shot.At(x, y) == kBlack) ++x;
  return shot.At(x, y);
}

// The first row's grid line of a list view shown at `list`, down the column of pixels `x`: below
// the header (which may be as light as the grid), the last line before the rows' black or the
// first black pixel.
inline int FirstRowLine(const ShownPixels& shot, const driver::Place& list, int x, Rgb grid) {
  int y = list.top + 1;
  while (y < list.top + list.height && !(shot.At(x, y) == kBlack)) ++y;
  return shot.At(x, y - 1) == grid ? y - 1 : y;
}

// A control's place in its window's client area, as the runtime has it (a control of the window
// itself: its own left, top, width and height).
inline driver::Place PlaceOf(Window& window, std::string_view control) {
  Control& c = window.Get(control);
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

}  // namespace runtime::test
