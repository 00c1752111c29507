// The X desktop under the peers: the compositing manager's selection, window shapes and grabs of
// the screen, through Qt's own connection to the X server.
#include "platform/win32/internal/Desktop.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QtMath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace win32::internal {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* Connection() {
  if (qGuiApp == nullptr) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The number of the screen that DISPLAY names, which is the screen Qt's connection opened.
int ScreenNumber() {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
  std::free(host);
  return screen;
}

// The native window behind a QWindow, without creating one.
xcb_window_t NativeWindow(QWindow* window) {
  if (window == nullptr || window->handle() == nullptr) return XCB_NONE;
  return xcb_window_t(window->winId());
}

}  // namespace

bool DesktopComposites() {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return true;
  const std::string name = "_NET_WM_CM_S" + std::to_string(ScreenNumber());
  ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.c_str()), nullptr));
  // The atom exists once any compositing manager has run; none has run if it does not.
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  ReplyPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
  return owner && owner->owner != XCB_NONE;
}

void SetWindowShape(QWindow* window, const QRegion& shape) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t native = NativeWindow(window);
  if (connection == nullptr || native == XCB_NONE) return;
  const qreal scale = window->devicePixelRatio();
  std::vector<xcb_rectangle_t> rects;
  rects.reserve(std::size_t(shape.rectCount()));
  for (const QRect& r : shape) {
    const QRect device = scale == 1
                             ? r
                             : QRect(QPoint(qFloor(r.left() * scale), qFloor(r.top() * scale)),
                                     QPoint(qCeil((r.right() + 1) * scale) - 1,
                                            qCeil((r.bottom() + 1) * scale) - 1));
    rects.push_back({int16_t(device.x()), int16_t(device.y()), uint16_t(device.width()),
                     uint16_t(device.height())});
  }
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                       XCB_CLIP_ORDERING_UNSORTED, native, 0, 0, uint32_t(rects.size()),
                       rects.data());
  // Not flushed here: the request leaves with the paint that follows, in the same write, so the
  // server takes the new shape and the new pixels together.
}

void ClearWindowShape(QWindow* window) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t native = NativeWindow(window);
  if (connection == nullptr || native == XCB_NONE) return;
  xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, native, 0, 0, XCB_NONE);
}

QImage GrabScreen(const QRect& area) {
  if (Connection() == nullptr || area.isEmpty()) return {};
  QScreen* screen = QGuiApplication::screenAt(area.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  // The server grabs only what lies on the screen; the rest of the area stays black.
  const QRect onScreen = area & screen->geometry();
  if (onScreen.isEmpty()) return {};
  const QPoint origin = screen->geometry().topLeft();
  const QPixmap grab = screen->grabWindow(0, onScreen.x() - origin.x(), onScreen.y() - origin.y(),
                                          onScreen.width(), onScreen.height());
  if (grab.isNull()) return {};
  QImage part = grab.toImage().convertToFormat(QImage::Format_RGB32);
  part.setDevicePixelRatio(1);
  if (onScreen == area && part.size() == area.size()) return part;
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.drawImage(QRect(onScreen.topLeft() - area.topLeft(), onScreen.size()), part);
  return image;
}

}  // namespace win32::internal
