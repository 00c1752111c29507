/*
 * Turns the window rectangles of the win32 layer into Qt rectangles, either on screen or relative
 * to the Qt peer widget showing the window.
 */
#include "platform/runtime/internal/FormGeometry.h"

#include <QWidget>

#include "platform/win32/Window.h"

namespace runtime::internal {

namespace {

// The screen position of the peer's own (0, 0).
QPoint PeerOrigin(const QWidget* peer) {
  // A top-level peer's geometry is already in screen coordinates; a child peer is mapped.
  return peer->isWindow() ? peer->geometry().topLeft() : peer->mapToGlobal(QPoint(0, 0));
}

}  // namespace

QRect WindowRectOf(win32::HWND window) {
  win32::RECT rect{};
  // A failed lookup gives a null QRect, whose size is zero.
  if (!win32::GetWindowRect(window, &rect)) return {};
  return QRect(QPoint(rect.left, rect.top), QSize(rect.right - rect.left, rect.bottom - rect.top));
}

QRect ClientAreaInPeer(win32::HWND window, const QWidget* peer) {
  win32::RECT client{};
  win32::POINT origin{0, 0};
  if (peer == nullptr || !win32::GetClientRect(window, &client) ||
      !win32::ClientToScreen(window, &origin)) {
    return {};
  }
  // Example: a client origin at screen (108, 130) in a peer at (100, 100) gives (8, 30).
  return QRect(QPoint(origin.x, origin.y) - PeerOrigin(peer),
               QSize(client.right - client.left, client.bottom - client.top));
}

QRect WindowAreaInPeer(win32::HWND window, const QWidget* peer) {
  if (peer == nullptr) return {};
  const QRect rect = WindowRectOf(window);
  return rect.translated(-PeerOrigin(peer));
}

}  // namespace runtime::internal
