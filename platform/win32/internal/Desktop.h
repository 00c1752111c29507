#pragma once
// Inside the stand-in only: what the X desktop under the peers offers. Whether a compositing
// manager composes translucent windows right now (asked of the X server each time), the shape of
// a native window, and a grab of the screen. Off X (the offscreen platform, Wayland) the platform
// composes windows itself: it counts as composing, shapes are left alone and a grab is empty.

#include <QImage>
#include <QRect>
#include <QRegion>

class QWindow;

namespace win32::internal {

// True unless the application runs on X and no client owns the screen's compositing-manager
// selection (_NET_WM_CM_S<screen>).
bool DesktopComposites();

// Cuts the window's native window to `shape` (window coordinates; an empty region shows nothing
// of it). Does nothing before the native window exists or off X. The request goes out with Qt's
// next flush of its connection (after a paint, or before it waits for events).
void SetWindowShape(QWindow* window, const QRegion& shape);
// Gives the window back its whole rectangle.
void ClearWindowShape(QWindow* window);

// What the screen shows in `area` (global coordinates) right now, or a null image.
QImage GrabScreen(const QRect& area);

}  // namespace win32::internal
