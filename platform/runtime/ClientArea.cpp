/*
 * A child widget that fills its area with a fixed background colour, unless the window it stands
 * for has the layered extended style.
 */
#include "platform/runtime/internal/ClientArea.h"

#include <QPainter>

#include "platform/win32/Window.h"

namespace runtime::internal {

ClientArea::ClientArea(QWidget* peer, win32::HWND window, QColor background)
    : QWidget(peer), window_(window), background_(background) {
  // Only paintEvent fills, so a layered window shows nothing painted by this widget.
  setAutoFillBackground(false);
}

void ClientArea::paintEvent(QPaintEvent*) {
  const auto exStyle = win32::GetWindowLongPtrA(window_, win32::GWL_EXSTYLE);
  // The style is read on each paint, so a change to it takes effect at the next paint.
  if ((exStyle & win32::WS_EX_LAYERED) != 0) return;
  QPainter(this).fillRect(rect(), background_);
}

}  // namespace runtime::internal
