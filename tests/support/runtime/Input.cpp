// Real mouse and key events on a window's widgets, through QTest.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/runtime/internal/GbkText.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::test {

namespace {

// Only Left maps to the left button; every other value, which here can only be Right, gives the
// right button.
Qt::MouseButton ToQt(Button button) {
  return button == Button::Left ? Qt::LeftButton : Qt::RightButton;
}

Qt::Key ToQt(Key key) {
  switch (key) {
    case Key::Escape:
      return Qt::Key_Escape;
    case Key::Return:
      return Qt::Key_Return;
    case Key::Backspace:
      return Qt::Key_Backspace;
    case Key::Tab:
      return Qt::Key_Tab;
  }
  // Reached only for a value outside the four named keys, which then acts as Escape.
  return Qt::Key_Escape;
}

// `point` is in `widget`'s own coordinates. The move comes before the click so that hover state is
// current when the press arrives. processEvents lets the widget's handlers run before the caller
// checks the result.
void ClickAt(QWidget* widget, QPoint point, Button button) {
  QTest::mouseMove(widget, point);
  QTest::mouseClick(widget, ToQt(button), Qt::NoModifier, point);
  QApplication::processEvents();
}

// The window is activated first because, as ActivateWindow's declaration says, focus changes give
// focus events only in the active window. Activation is attempted but its result is not checked
// here.
void Focus(Window& window, QWidget* widget) {
  ActivateWindow(window);
  widget->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

}  // namespace

// It returns false when the window has no peer. If the peer is not already active, it waits up to
// 1000 ms for activation. The wait's own result is ignored because the return value checks the
// active window again, so a late activation still counts.
bool ActivateWindow(Window& window) {
  QWidget* peer = PeerOf(window);
  if (peer == nullptr) return false;
  if (QApplication::activeWindow() != peer) {
    peer->activateWindow();
    (void)QTest::qWaitForWindowActive(peer, 1000);
  }
  return QApplication::activeWindow() == peer;
}

void Click(Window& window, std::string_view name, Button button) {
  QWidget* widget = WidgetOf(window, name);
  if (widget == nullptr) return;
  ActivateWindow(window);
  // The centre of rect() is in the widget's own coordinates, which is what ClickAt expects.
  ClickAt(widget, widget->rect().center(), button);
}

void ClickListRow(Window& window, std::string_view list, int row, Button button) {
  auto* view = qobject_cast<QTableView*>(WidgetOf(window, list));
  if (view == nullptr) return;
  // A row outside the model gives an invalid index, which is reported as a failure instead of
  // being clicked.
  const QModelIndex index = view->model()->index(row, 0);
  if (!index.isValid()) {
    ADD_FAILURE() << "the list " << list << " has no row " << row;
    return;
  }
  // The row is scrolled into view first, because the visualRect of a row scrolled out of sight
  // lies outside the viewport. That rect is in viewport coordinates, so the click goes to the
  // viewport, not the view.
  view->scrollTo(index);
  ActivateWindow(window);
  ClickAt(view->viewport(), view->visualRect(index).center(), button);
}

void ClickListEmptySpace(Window& window, std::string_view list, Button button) {
  auto* view = qobject_cast<QTableView*>(WidgetOf(window, list));
  if (view == nullptr) return;
  QWidget* viewport = view->viewport();
  const int rows = view->model()->rowCount();
  // `below` is the first y under the last row, or 0 for an empty list. For example, three 20-pixel
  // rows starting at 0 give 60, and a 200-pixel viewport then gives the point (4, 130).
  int below = 0;
  if (rows > 0) {
    below = view->rowViewportPosition(rows - 1) + view->rowHeight(rows - 1);
  }
  QPoint point(4, (below + viewport->height()) / 2);
  // When the rows reach the bottom of the viewport, the click moves right of the last column
  // instead. For example, with columns ending at 150 in a 300-wide viewport, it goes to (225,
  // height / 2).
  if (below >= viewport->height() - 1) {
    const int columns = view->model()->columnCount();
    const int right = view->columnViewportPosition(columns - 1) + view->columnWidth(columns - 1);
    if (right >= viewport->width() - 1) {
      ADD_FAILURE() << "the list " << list << " has no empty space to click";
      return;
    }
    point = QPoint((right + viewport->width()) / 2, viewport->height() / 2);
  }
  // This guards against a chosen point that still lands on a cell, for example in a wide first
  // column.
  if (view->indexAt(point).isValid()) {
    ADD_FAILURE() << "the point chosen in " << list << " lies on a row";
    return;
  }
  ActivateWindow(window);
  ClickAt(viewport, point, button);
}

void PressDownArrow(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  if (widget == nullptr) return;
  Focus(window, widget);
  QTest::keyClick(widget, Qt::Key_Down);
  QApplication::processEvents();
}

void TypeInto(Window& window, std::string_view name, std::string_view gbkText) {
  QWidget* widget = WidgetOf(window, name);
  if (widget == nullptr) return;
  Focus(window, widget);
  // QTest names keys for ASCII only; other characters go as key events carrying their text.
  for (QChar c : internal::GbkToQString(gbkText)) {
    // An ASCII character becomes a named key through QTest's char overload.
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  QApplication::processEvents();
}

void PressKeys(Window& window, std::string_view name, std::string_view keys,
               std::string_view text) {
  QWidget* widget = WidgetOf(window, name);
  if (widget == nullptr) return;
  // The names are parsed in Qt's portable form, and only the first key combination of the sequence
  // is sent.
  const QKeySequence sequence(QString::fromLatin1(keys.data(), static_cast<qsizetype>(keys.size())),
                              QKeySequence::PortableText);
  if (sequence.isEmpty()) {
    ADD_FAILURE() << "no key is named " << keys;
    return;
  }
  Focus(window, widget);
  const QKeyCombination key = sequence[0];
  QTest::sendKeyEvent(QTest::Click, widget, key.key(),
                      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                      key.keyboardModifiers());
  QApplication::processEvents();
}

void PasteInto(Window& window, std::string_view name, std::string_view gbkText) {
  QWidget* widget = WidgetOf(window, name);
  if (widget == nullptr) return;
  Focus(window, widget);
  // This replaces the application clipboard's text for the rest of the process.
  QApplication::clipboard()->setText(internal::GbkToQString(gbkText));
  QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
}

void MoveFocusAway(Window& window, std::string_view name) {
  QWidget* widget = WidgetOf(window, name);
  if (widget == nullptr) return;
  // clearFocus sends the focus-out itself when the widget holds the focus.
  if (widget->hasFocus()) {
    widget->clearFocus();
  } else {
    // Without an active window there is no focus to take; the box gets the event all the same.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &out);
  }
  QApplication::processEvents();
}

void PressKey(Window& window, std::string_view name, Key key) {
  // No activation or focus step is done here: the key goes straight to the widget, or to the peer
  // when the name is empty.
  QWidget* widget = name.empty() ? PeerOf(window) : WidgetOf(window, name);
  if (widget == nullptr) return;
  QTest::keyClick(widget, ToQt(key));
  QApplication::processEvents();
}

}  // namespace runtime::test
