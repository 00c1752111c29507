#pragma once
// Where a window's parts lie inside its peer (the clamps of written window places are in
// Places.h). A handle that is no window gives empty rectangles.

#include <QRect>

#include "platform/runtime/internal/Places.h"
#include "platform/win32/Types.h"

class QWidget;

namespace runtime::internal {

// The window's rectangle in screen pixels, frame included.
QRect WindowRectOf(win32::HWND window);
// The client rectangle, and the whole window rectangle, in the peer's own coordinates.
QRect ClientAreaInPeer(win32::HWND window, const QWidget* peer);
QRect WindowAreaInPeer(win32::HWND window, const QWidget* peer);

}  // namespace runtime::internal
