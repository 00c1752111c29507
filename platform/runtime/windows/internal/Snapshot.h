#pragma once
// A window's whole rectangle, frame included, as it is on screen now (read through the window's
// device context), as a 24-bit BMP file. Empty when the handle is no window or has no area.

#include "platform/bytes/ByteBlock.h"
#include "platform/runtime/windows/internal/Win32.h"

namespace runtime::internal {

bytes::ByteBlock SnapshotOf(HWND window);

}  // namespace runtime::internal
