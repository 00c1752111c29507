#pragma once
// The layout of the runtime's snapshots: a 24-bit Windows bitmap file with the 54-byte header, no
// palette, rows bottom-up in blue-green-red order, each padded to four bytes. A backend fills in
// the pixels of a file made here.

#include <cstddef>

#include "platform/bytes/ByteBlock.h"

namespace runtime::internal {

inline constexpr std::size_t kBmpHeaderSize = 54;

// Bytes of one row of pixels, padding included.
std::size_t Bmp24Stride(int width);

// A whole file for `width` x `height` pixels with its header written and every pixel black; the
// bottom row starts at kBmpHeaderSize. Empty when either side is 0 or less.
bytes::ByteBlock NewBmp24File(int width, int height);

}  // namespace runtime::internal
