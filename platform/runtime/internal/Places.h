#pragma once
// The clamps of a window's written place: left and top to -32627..32627, width and height to
// 0..32627, whatever was asked for.

#include <algorithm>

namespace runtime::internal {

inline constexpr int kPlaceLimit = 32627;

constexpr int ClampPlace(int value) {  // left, top
  return std::clamp(value, -kPlaceLimit, kPlaceLimit);
}

constexpr int ClampSize(int value) {  // width, height
  return std::clamp(value, 0, kPlaceLimit);
}

}  // namespace runtime::internal
