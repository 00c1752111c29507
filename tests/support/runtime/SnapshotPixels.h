#pragma once
// A window's snapshot (the 24-bit bottom-up bitmap file Window::Snapshot gives) read as pixels
// counted from its top-left corner, and what the look tests ask of an area of it. Holds a copy of
// the file; a file it cannot read has no pixels (Width() and Height() 0), and a pixel outside the
// picture reads as black. No Qt header here, so GBK-compiled tests can use it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/bytes/ByteBlock.h"
#include "platform/runtime/Forms.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::test {

class SnapshotPixels {
 public:
  explicit SnapshotPixels(bytes::ByteBlock bmp) : bmp_(std::move(bmp)) {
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
  int Count(const Place& area, const std::function<bool(Rgb)>& test) const {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
      for (int x = area.left; x < area.left + area.width; ++x) count += test(At(x, y)) ? 1 : 0;
    }
    return count;
  }

  // Whether two areas of the same size hold the same pixels.
  bool SameAs(const Place& area, const SnapshotPixels& other, const Place& otherArea) const {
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

}  // namespace runtime::test
