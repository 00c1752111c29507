#pragma once
// Inside the stand-in only: what the X desktop under the peers offers. Qt's connection to it,
// whether a compositing manager composes translucent windows right now (asked of the X server
// each time), the shape of a native window, and a grab of the screen. Off X (the offscreen
// platform, Wayland) there is no connection and the platform composes windows itself: it counts
// as composing, shapes are left alone and a grab is empty.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <string_view>

class QWindow;
struct xcb_connection_t;

namespace win32::internal {

// Qt's own connection to the X server, or null off X. The screen's root window of that
// connection, the native window behind a QWindow (0 before it exists; none is created here).
xcb_connection_t* DesktopConnection();
std::uint32_t DesktopRoot();
std::uint32_t NativeWindowOf(QWindow* window);
// The X atom of this name on that connection, made when it does not exist yet unless
// `onlyIfItExists`; 0 (no atom) off X, when it does not exist, or when the server does not answer.
enum class AtomLookup { MakeIt, OnlyIfItExists };
std::uint32_t DesktopAtom(std::string_view name, AtomLookup lookup);

// True unless the application runs on X and no client owns the screen's compositing-manager
// selection (_NET_WM_CM_S<screen>).
bool DesktopComposites();

// Shows `picture` (opaque, the window's size in device pixels) on the window's native window and
// cuts it to `shape` (window coordinates; an empty region shows nothing of it), in one burst of
// requests that the server carries out in order: the picture becomes the window's background,
// fills the window (Fill::Whole) or only what the shape uncovers (Fill::Uncovered, for a window
// whose child controls Qt paints over the picture), then the shape changes; pixels the new shape
// uncovers show the new picture at once. Sent at once. Does nothing before the native window
// exists or off X; a picture of another size only changes the shape.
enum class Fill { Whole, Uncovered };
void PresentShaped(QWindow* window, const QImage& picture, const QRegion& shape, Fill fill);
// Gives the window back its whole rectangle and no background of its own.
void ClearWindowShape(QWindow* window);

// What the screen shows in `area` (global coordinates) right now, or a null image.
QImage GrabScreen(const QRect& area);

}  // namespace win32::internal
