// The X desktop under the peers: the compositing manager's selection, window shapes and grabs of
// the screen, through Qt's own connection to the X server.
#include "platform/win32/internal/Desktop.h"

#include "platform/win32/internal/XcbReply.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace win32::internal {

namespace {

template <typename Reply>
using ReplyPtr = XcbReply<Reply>;

// The number of the screen that DISPLAY names, which is the screen Qt's connection opened.
int ScreenNumber() {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
  std::free(host);
  return screen;
}

}  // namespace

xcb_connection_t* DesktopConnection() {
  if (qGuiApp == nullptr) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

std::uint32_t DesktopRoot() {
  xcb_connection_t* connection = DesktopConnection();
  if (connection == nullptr) return XCB_NONE;
  int number = ScreenNumber();
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
       xcb_screen_next(&it), --number) {
    if (number == 0) return it.data->root;
  }
  return XCB_NONE;
}

std::uint32_t NativeWindowOf(QWindow* window) {
  if (window == nullptr || window->handle() == nullptr) return XCB_NONE;
  return xcb_window_t(window->winId());
}

std::uint32_t DesktopAtom(std::string_view name, AtomLookup lookup) {
  xcb_connection_t* connection = DesktopConnection();
  if (connection == nullptr) return XCB_ATOM_NONE;
  ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, lookup == AtomLookup::OnlyIfItExists ? 1 : 0,
                      uint16_t(name.size()), name.data()),
      nullptr));
  return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool DesktopComposites() {
  xcb_connection_t* connection = DesktopConnection();
  if (connection == nullptr) return true;
  // The atom exists once any compositing manager has run; none has run if it does not.
  const xcb_atom_t atom =
      DesktopAtom("_NET_WM_CM_S" + std::to_string(ScreenNumber()), AtomLookup::OnlyIfItExists);
  if (atom == XCB_ATOM_NONE) return false;
  ReplyPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, atom), nullptr));
  return owner && owner->owner != XCB_NONE;
}

namespace {

// Puts `picture` into a new pixmap of the window's depth and makes it the window's background
// (the server keeps the pixmap while the window uses it). False, and nothing sent, when the
// picture is not the window's size or the server stores pixels in another layout.
bool SetBackground(xcb_connection_t* connection, xcb_window_t native, const QImage& picture) {
  ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, native), nullptr));
  if (!geometry || geometry->width != picture.width() || geometry->height != picture.height()) {
    return false;
  }
  const xcb_setup_t* setup = xcb_get_setup(connection);
  bool fourBytes = false;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
    if (it.data->depth == geometry->depth) {
      fourBytes = it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
    }
  }
  if (!fourBytes || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
      (geometry->depth != 24 && geometry->depth != 32)) {
    return false;
  }
  // 0xffRRGGBB, stored B, G, R, A: the server's own layout, opaque where it has alpha.
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const auto width = uint16_t(image.width());
  const auto height = uint16_t(image.height());
  const xcb_pixmap_t pixmap = xcb_generate_id(connection);
  xcb_create_pixmap(connection, geometry->depth, pixmap, native, width, height);
  const xcb_gcontext_t gc = xcb_generate_id(connection);
  xcb_create_gc(connection, gc, pixmap, 0, nullptr);
  // Bands of rows well under the core protocol's request size.
  const int rowsPerRequest = std::max(1, 65536 / int(image.bytesPerLine()));
  for (int y = 0; y < height; y += rowsPerRequest) {
    const int rows = std::min(rowsPerRequest, height - y);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, uint16_t(rows), 0,
                  int16_t(y), 0, geometry->depth, uint32_t(rows * image.bytesPerLine()),
                  image.constScanLine(y));
  }
  xcb_free_gc(connection, gc);
  xcb_change_window_attributes(connection, native, XCB_CW_BACK_PIXMAP, &pixmap);
  xcb_free_pixmap(connection, pixmap);
  return true;
}

void SetShape(xcb_connection_t* connection, xcb_window_t native, qreal scale,
              const QRegion& shape) {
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
}

}  // namespace

void PresentShaped(QWindow* window, const QImage& picture, const QRegion& shape, Fill fill) {
  xcb_connection_t* connection = DesktopConnection();
  const xcb_window_t native = NativeWindowOf(window);
  if (connection == nullptr || native == XCB_NONE) return;
  // The new picture first fills the window inside its old shape; the server paints what the new
  // shape uncovers from the same background, so no pixel ever shows stale or empty contents.
  if (SetBackground(connection, native, picture) && fill == Fill::Whole) {
    xcb_clear_area(connection, 0, native, 0, 0, 0, 0);
  }
  SetShape(connection, native, window->devicePixelRatio(), shape);
  xcb_flush(connection);
}

void ClearWindowShape(QWindow* window) {
  xcb_connection_t* connection = DesktopConnection();
  const xcb_window_t native = NativeWindowOf(window);
  if (connection == nullptr || native == XCB_NONE) return;
  const uint32_t none = XCB_BACK_PIXMAP_NONE;
  xcb_change_window_attributes(connection, native, XCB_CW_BACK_PIXMAP, &none);
  xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, native, 0, 0, XCB_NONE);
  xcb_flush(connection);
}

QImage GrabScreen(const QRect& area) {
  if (DesktopConnection() == nullptr || area.isEmpty()) return {};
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
