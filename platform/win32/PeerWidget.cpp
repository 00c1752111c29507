// The peer widget of a top-level window: flags, placement, close requests and painting.
#include "platform/win32/internal/PeerWidget.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include "platform/win32/internal/Backdrop.h"
#include "platform/win32/internal/Desktop.h"
#include "platform/win32/internal/Input.h"
#include "platform/win32/internal/LayerHint.h"
#include "platform/win32/internal/Text.h"
#include "platform/win32/internal/WindowOps.h"

namespace win32::internal {

namespace {

constexpr std::size_t kMaxRequests = 32;

bool Resizable(const WindowRecord& record) {
  return (record.style & WS_THICKFRAME) != 0;
}

Band BandOf(const WindowRecord& record) {
  return (record.exStyle & WS_EX_TOPMOST) != 0 ? Band::Topmost : Band::Normal;
}

}  // namespace

PeerWidget::PeerWidget(HWND window) : QWidget(nullptr, Qt::Window), window_(window) {
  setMouseTracking(true);
  setAttribute(Qt::WA_DeleteOnClose, false);
  flags_ = windowFlags();
}

Margins PeerWidget::ReportedMargins() const {
  if (frameless_) return {};
  if (isVisible() && testAttribute(Qt::WA_WState_Created)) {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
  }
  return lastFramed_;
}

void PeerWidget::ApplyStyle() {
  WindowRecord* record = Find(window_);
  if (record == nullptr) return;
  const bool layered = (record->exStyle & WS_EX_LAYERED) != 0;
  const bool caption = (record->style & WS_CAPTION) == WS_CAPTION;
  Qt::WindowFlags flags = Qt::Window;
  if (record->exStyle & WS_EX_TOOLWINDOW) flags = Qt::Tool;
  if (layered || !caption) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (record->style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (record->style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (record->style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (record->exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
  frameless_ = (flags & Qt::FramelessWindowHint) != 0;

  const bool translucencyChanges = layered != testAttribute(Qt::WA_TranslucentBackground);
  if (flags != flags_ || translucencyChanges) {
    const bool wasVisible = isVisible();
    if (translucencyChanges && testAttribute(Qt::WA_WState_Created)) {
      // An alpha channel needs a new native window.
      hide();
      destroy();
    }
    setAttribute(Qt::WA_TranslucentBackground, layered);
    if (layered) setAttribute(Qt::WA_NoSystemBackground, true);
    setWindowFlags(flags);
    flags_ = flags;
    ApplyGeometry();
    if (wasVisible) show();
  } else {
    ApplyGeometry();
  }
}

void PeerWidget::Request(const QRect& client) {
  if (requested_.size() >= kMaxRequests) requested_.erase(requested_.begin());
  requested_.push_back(client);
}

void PeerWidget::ApplyGeometry() {
  WindowRecord* record = Find(window_);
  if (record == nullptr) return;
  const Margins m = ReportedMargins();
  if (!frameless_) lastFramed_ = m;
  record->margins = m;
  const RECT& r = record->rect;
  const QRect client(r.left + m.left, r.top + m.top,
                     std::max(0, r.right - r.left - m.left - m.right),
                     std::max(0, r.bottom - r.top - m.top - m.bottom));
  Request(client);
  const bool plainMove = plain_ && isVisible() && client != geometry();
  if (plainMove) MoveBackdrop(client);
  if (Resizable(*record)) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    // Without a sizing frame the user cannot resize the window. Fixing the size resizes the peer
    // where it stands, before it moves: that step is asked for too, no user move.
    Request(QRect(geometry().topLeft(), client.size()));
    setFixedSize(client.size());
  }
  setGeometry(client);
  if (plainMove) UpdateLook();
}

void PeerWidget::ApplyTopmost() {
  WindowRecord* record = Find(window_);
  if (record == nullptr) return;
  const bool onTop = (record->exStyle & WS_EX_TOPMOST) != 0;
  Qt::WindowFlags flags = flags_;
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  if (flags == flags_) return;
  flags_ = flags;
  if (QWindow* handle = windowHandle()) {
    // Told to the platform window directly so that a mapped window is not remapped; Qt asks
    // for the EWMH state, the layer hint is ours.
    overrideWindowFlags(flags);
    handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    TellLayer(handle, BandOf(*record), isVisible() ? Mapped::Yes : Mapped::No);
  } else {
    setWindowFlags(flags);
  }
}

void PeerWidget::ApplyTitle() {
  WindowRecord* record = Find(window_);
  if (record == nullptr) return;
  const QString title = ToQString(record->text);
  setWindowTitle(title);
  setObjectName(title);
}

void PeerWidget::ShowPeer(bool activate) {
  setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  ApplyGeometry();
  show();
  if (activate) {
    raise();
    activateWindow();
  }
}

bool PeerWidget::event(QEvent* event) {
  const bool result = QWidget::event(event);
  if (event->type() == QEvent::Show) {
    // Sent before the native window is mapped.
    PrepareMap();
    if (QWindow* handle = windowHandle(); handle != nullptr && handle != watched_) {
      if (watched_ != nullptr) watched_->removeEventFilter(this);
      watched_ = handle;
      watched_->installEventFilter(this);
    }
    Placed();
  }
  return result;
}

bool PeerWidget::Layered() const {
  const WindowRecord* record = Find(window_);
  return record != nullptr && (record->exStyle & WS_EX_LAYERED) != 0;
}

void PeerWidget::PrepareMap() {
  // The band as the window manager reads it when it maps the window.
  if (const WindowRecord* record = Find(window_)) {
    TellLayer(windowHandle(), BandOf(*record), Mapped::No);
  }
  // A new native window carries no shape yet.
  plain_ = false;
  blended_ = QImage();
  shown_ = QRegion();
  if (!Layered()) {
    backdrop_ = QImage();
    return;
  }
  // Taken whether or not the desktop composes now, so that a compositing manager that stops
  // later still leaves something to blend over.
  backdropAt_ = geometry().topLeft();
  backdrop_ = GrabScreen(QRect(backdropAt_, size()));
  UpdateLook();
}

void PeerWidget::PresentPicture() {
  if (isVisible() && Layered()) UpdateLook();
  update();
}

void PeerWidget::UpdateLook() {
  WindowRecord* record = Find(window_);
  const bool plain = record != nullptr && (record->exStyle & WS_EX_LAYERED) &&
                     testAttribute(Qt::WA_WState_Created) && !DesktopComposites();
  if (!plain) {
    if (plain_) ClearWindowShape(windowHandle());
    plain_ = false;
    blended_ = QImage();
    shown_ = QRegion();
    return;
  }
  plain_ = true;
  const QImage* picture = record->picture.get();
  blended_ = BlendOver(size(), picture != nullptr ? *picture : QImage(), backdrop_,
                       backdropAt_ - geometry().topLeft());
  // The shape only grows while the window is mapped: a pixel that turns transparent shows the
  // backdrop, as the desktop looked. Shrinking it would race the window manager, whose frame
  // keeps the old shape (and shows its own background there) until it hears of the new one.
  if (picture != nullptr) shown_ |= VisibleRegion(*picture) & rect();
  // Shown at once; the paint that follows keeps Qt's own copy of the window's pixels the same.
  // Child controls are Qt's to paint over the picture; the server would wipe them until then.
  bool controls = false;
  for (const QObject* child : children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    controls = controls || (widget != nullptr && !widget->isWindow() && widget->isVisible());
  }
  PresentShaped(windowHandle(), blended_, shown_, controls ? Fill::Uncovered : Fill::Whole);
}

void PeerWidget::MoveBackdrop(const QRect& client) {
  QImage moved = GrabScreen(client);
  if (moved.isNull()) {
    moved = QImage(client.size(), QImage::Format_RGB32);
    moved.fill(Qt::black);
  }
  // Where the window covers the new place, the screen shows the window itself: what lies behind
  // it there is what the old backdrop holds, or unknown (black).
  const QRect covered = (geometry() & client).translated(-client.topLeft());
  if (!covered.isEmpty()) {
    QPainter painter(&moved);
    painter.setClipRect(covered);
    painter.fillRect(covered, Qt::black);
    if (!backdrop_.isNull()) painter.drawImage(backdropAt_ - client.topLeft(), backdrop_);
  }
  backdrop_ = moved;
  backdropAt_ = client.topLeft();
}

bool PeerWidget::eventFilter(QObject* watched, QEvent* event) {
  // A window manager's frame becomes known once the window is mapped and exposed.
  if (watched == watched_ && event->type() == QEvent::Expose) Placed();
  return QWidget::eventFilter(watched, event);
}

void PeerWidget::closeEvent(QCloseEvent* event) {
  // The platform's close request (close box, Alt+F4) is the window procedure's to answer.
  event->ignore();
  WindowRecord* record = Find(window_);
  if (record == nullptr || record->destroying) return;
  SendMessageA(window_, WM_CLOSE, 0, 0);
}

void PeerWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  Placed();
  // Moved by the platform (a system move): the backdrop stays where it was on the screen.
  if (plain_) UpdateLook();
}

void PeerWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Placed();
  if (plain_) UpdateLook();
}

void PeerWidget::Placed() {
  WindowRecord* record = Find(window_);
  if (record == nullptr || record->destroying) return;
  const Margins m = ReportedMargins();
  if (m != record->margins) {
    ApplyGeometry();
    return;
  }
  // The platform may report places asked for earlier after later ones (an echo of the place
  // the window was made at, say): any recent request is ours, however late it comes back.
  const QRect client = geometry();
  if (std::find(requested_.begin(), requested_.end(), client) != requested_.end()) return;
  if (!isVisible()) return;
  // The user (or the window manager) moved it; what was asked before is history now.
  requested_.clear();
  RECT outer = record->rect;
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  outer.left = client.left() - m.left;
  outer.top = client.top() - m.top;
  if (Resizable(*record)) {
    outer.right = client.right() + 1 + m.right;
    outer.bottom = client.bottom() + 1 + m.bottom;
  } else {
    outer.right = outer.left + width;
    outer.bottom = outer.top + height;
  }
  const RECT& old = record->rect;
  if (outer.left == old.left && outer.top == old.top && outer.right == old.right &&
      outer.bottom == old.bottom) {
    return;
  }
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (outer.left == old.left && outer.top == old.top) flags |= SWP_NOMOVE;
  if (outer.right - outer.left == old.right - old.left &&
      outer.bottom - outer.top == old.bottom - old.top) {
    flags |= SWP_NOSIZE;
  }
  record->rect = outer;
  NotifyPlaced(window_, nullptr, flags);
}

void PeerWidget::paintEvent(QPaintEvent*) {
  if (plain_) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, blended_);
    return;
  }
  // Only a layered window's picture is painted; anything else is the runtime's controls.
  WindowRecord* record = Find(window_);
  if (record == nullptr || !(record->exStyle & WS_EX_LAYERED) || !record->picture) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, *record->picture);
}

void PeerWidget::mouseMoveEvent(QMouseEvent* event) {
  RouteMouse(window_, *event);
}
void PeerWidget::mousePressEvent(QMouseEvent* event) {
  RouteMouse(window_, *event);
}
void PeerWidget::mouseReleaseEvent(QMouseEvent* event) {
  RouteMouse(window_, *event);
}
void PeerWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  RouteMouse(window_, *event);
}
void PeerWidget::leaveEvent(QEvent*) {
  RouteLeave(window_);
}
void PeerWidget::keyPressEvent(QKeyEvent* event) {
  RouteKey(window_, *event);
}
void PeerWidget::keyReleaseEvent(QKeyEvent* event) {
  RouteKey(window_, *event);
}

}  // namespace win32::internal
