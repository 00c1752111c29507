// Finding a control's widget and reading what it shows.
#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/runtime/internal/GbkText.h"
#include "platform/win32/internal/Peer.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::test {

using internal::GbkToQString;
using internal::QStringToGbk;

namespace {

// A missing widget is reported twice: once by WidgetOf and once here. A widget that exists but is
// not a table view is reported only here.
QTableView* TableOf(Window& window, std::string_view list) {
  auto* view = qobject_cast<QTableView*>(WidgetOf(window, list));
  if (view == nullptr) ADD_FAILURE() << "no list view widget named " << list;
  return view;
}

// The alpha of the colour is dropped.
Rgb ToRgb(const QColor& colour) {
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}

Place ToPlace(const QRect& rect) {
  return Place{rect.x(), rect.y(), rect.width(), rect.height()};
}

QWidget* ClientAreaOf(Window& window) {
  QWidget* peer = PeerOf(window);
  // findChild searches all descendants of the peer, not only its direct children, for the widget
  // named "client area".
  return peer == nullptr ? nullptr : peer->findChild<QWidget*>(QStringLiteral("client area"));
}

}  // namespace

QWidget* PeerOf(Window& window) {
  return win32::internal::PeerOf(window.Handle());
}

QWidget* WidgetOf(Window& window, std::string_view name) {
  QWidget* client = ClientAreaOf(window);
  if (client == nullptr) {
    ADD_FAILURE() << "the window has no client area on screen";
    return nullptr;
  }
  // The control's GBK name is converted to the widget's objectName. If several widgets share that
  // name, findChild returns just one of them.
  QWidget* widget = client->findChild<QWidget*>(GbkToQString(name));
  if (widget == nullptr) ADD_FAILURE() << "no widget for the control named " << name;
  return widget;
}

std::string ShownText(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  // The casts are tried in order and the first one that matches gives the text. QAbstractButton
  // covers push buttons, check boxes and radio buttons. A null widget falls through to the empty
  // result without a second failure.
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return QStringToGbk(line->text());
  if (auto* plain = qobject_cast<QTextEdit*>(widget)) {
    return QStringToGbk(plain->toPlainText());
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) return QStringToGbk(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return QStringToGbk(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return QStringToGbk(group->title());
  if (widget != nullptr) ADD_FAILURE() << "the widget of " << name << " shows no text";
  return {};
}

std::string ShownCell(Window& window, std::string_view list, int row, int column) {
  QTableView* view = TableOf(window, list);
  if (view == nullptr) return {};
  // A row or column outside the model gives an invalid index, whose data reads as an empty string.
  return QStringToGbk(view->model()->index(row, column).data(Qt::DisplayRole).toString());
}

std::string ShownColumnTitle(Window& window, std::string_view list, int column) {
  QTableView* view = TableOf(window, list);
  if (view == nullptr) return {};
  return QStringToGbk(view->model()->headerData(column, Qt::Horizontal).toString());
}

int ShownColumnWidth(Window& window, std::string_view list, int column) {
  QTableView* view = TableOf(window, list);
  return view == nullptr ? 0 : view->columnWidth(column);
}

std::string ShownPanelText(Window& window, std::string_view statusBar, int panel) {
  QWidget* bar = WidgetOf(window, statusBar);
  if (bar == nullptr) return {};
  // Panels are counted from 0 by callers but named from 1, so panel 0 is the child label "panel
  // 1".
  auto* label = bar->findChild<QLabel*>(QStringLiteral("panel %1").arg(panel + 1));
  if (label == nullptr) {
    ADD_FAILURE() << "the status bar " << statusBar << " has no panel " << panel;
    return {};
  }
  return QStringToGbk(label->text());
}

Place WidgetPlace(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  // geometry() is relative to the widget's parent, which need not be the client area.
  return widget == nullptr ? Place{} : ToPlace(widget->geometry());
}

Place PlaceInClientArea(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  QWidget* client = ClientAreaOf(window);
  if (widget == nullptr || client == nullptr) return {};
  // The widget's origin is mapped into the client area, which must be one of its ancestors. For
  // example, a widget at (5, 5) inside a group box at (20, 30) gives (25, 35).
  return ToPlace(QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()));
}

Place ClientAreaPlace(Window& window) {
  QWidget* client = ClientAreaOf(window);
  return client == nullptr ? Place{} : ToPlace(client->geometry());
}

bool WidgetShown(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  // isVisible is false for a widget that was never shown or was hidden.
  return widget != nullptr && widget->isVisible();
}

bool WidgetEnabled(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  return widget != nullptr && widget->isEnabled();
}

bool WidgetHasFocus(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  return widget != nullptr && widget->hasFocus();
}

Rgb TextColourOf(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  if (widget == nullptr) return {};
  // Edit boxes, text edits and table views draw their text with the Text role; every other widget
  // uses WindowText.
  const QPalette::ColorRole role = qobject_cast<QLineEdit*>(widget) != nullptr ||
                                           qobject_cast<QTextEdit*>(widget) != nullptr ||
                                           qobject_cast<QTableView*>(widget) != nullptr
                                       ? QPalette::Text
                                       : QPalette::WindowText;
  // The Disabled colour group is read for a disabled widget, and the Active group otherwise.
  return ToRgb(
      widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled, role));
}

Rgb BackgroundOf(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  if (widget == nullptr) return {};
  const bool field = qobject_cast<QLineEdit*>(widget) != nullptr ||
                     qobject_cast<QTextEdit*>(widget) != nullptr ||
                     qobject_cast<QTableView*>(widget) != nullptr;
  // Field widgets are judged by the same three casts as in TextColourOf. They report the Base
  // role, and other widgets report Window.
  return ToRgb(widget->palette().color(field ? QPalette::Base : QPalette::Window));
}

bool PeerStaysOnTop(Window& window) {
  QWidget* peer = PeerOf(window);
  return peer != nullptr && (peer->windowFlags() & Qt::WindowStaysOnTopHint);
}

bool LaidOutLeftToRight(Window& window) {
  QWidget* peer = PeerOf(window);
  // Both the peer and the whole application must be left to right; either one being right to left
  // gives false.
  return peer != nullptr && peer->layoutDirection() == Qt::LeftToRight &&
         QGuiApplication::layoutDirection() == Qt::LeftToRight;
}

bool PeerHasEllipseMask(Window& window) {
  QWidget* peer = PeerOf(window);
  if (peer == nullptr) return false;
  // The window's rectangle is shifted into the peer's own coordinates. For example, a window at
  // (100, 50) of 200×80 with its peer also at (100, 50) gives (0, 0, 200, 80).
  const QRect outer =
      QRect(QPoint(window.Left(), window.Top()), QSize(window.Width(), window.Height()))
          .translated(-peer->geometry().topLeft());
  // An empty mask is rejected first, so a peer with no mask is never counted as elliptical.
  return !peer->mask().isEmpty() && peer->mask() == QRegion(outer, QRegion::Ellipse);
}

}  // namespace runtime::test
