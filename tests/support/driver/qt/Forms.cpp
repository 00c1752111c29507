// The driver's reading of a form's controls and its key presses on the Qt backend: the widget-test
// helpers' places, colours and X-style key events, and the line edit's own cursor, selection and
// read-only state.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "platform/runtime/internal/GbkText.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::driver {

namespace rt = runtime::test;

namespace {

// Maps the driver's form reads and key presses onto the widget-test helpers, converting their
// places to the driver's Place and Qt strings to GBK. Most functions forward one call. The
// line-edit readers first find the control's QLineEdit through LineOf; when it is missing they
// return an empty or default result. ShownReadOnly checks three Qt editor types in turn.
Place FromPlace(const rt::Place& place) {
  return {place.left, place.top, place.width, place.height};
}

// ADD_FAILURE is non-fatal, so the test goes on and every caller must handle the null it returns.
QLineEdit* LineOf(Window& window, std::string_view box) {
  auto* line = qobject_cast<QLineEdit*>(rt::WidgetOf(window, box));
  if (line == nullptr) ADD_FAILURE() << box << " is no single-line box";
  return line;
}

}  // namespace

std::string ShownCaption(Window& window) {
  QWidget* peer = rt::PeerOf(window);
  // A window with no Qt peer has an empty caption.
  return peer == nullptr ? std::string() : internal::QStringToGbk(peer->windowTitle());
}

Place ShownPlace(Window& window, std::string_view control) {
  return FromPlace(rt::WidgetPlace(window, control));
}

Place ShownPlaceInClientArea(Window& window, std::string_view control) {
  return FromPlace(rt::PlaceInClientArea(window, control));
}

// Splits on '\n' only. "a\nb" gives {"a","b"}, "a\n" gives {"a",""}, and empty text gives one
// empty line.
std::vector<std::string> ShownLines(Window& window, std::string_view box) {
  std::vector<std::string> lines;
  const std::string text = rt::ShownText(window, box);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // When end is npos, end - start is larger than what remains, so substr takes the rest of the
    // text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

std::string ShownColumnTitle(Window& window, std::string_view list, int column) {
  return rt::ShownColumnTitle(window, list, column);
}

int ShownColumnWidth(Window& window, std::string_view list, int column) {
  return rt::ShownColumnWidth(window, list, column);
}

std::string ShownPanelText(Window& window, std::string_view statusBar, int panel) {
  return rt::ShownPanelText(window, statusBar, panel);
}

Rgb ShownTextColour(Window& window, std::string_view control) {
  return rt::TextColourOf(window, control);
}

Rgb ShownBackground(Window& window, std::string_view control) {
  return rt::BackgroundOf(window, control);
}

// Any other widget, or no widget at all, counts as not read-only.
bool ShownReadOnly(Window& window, std::string_view box) {
  QWidget* widget = rt::WidgetOf(window, box);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->isReadOnly();
  if (auto* text = qobject_cast<QTextEdit*>(widget)) return text->isReadOnly();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return plain->isReadOnly();
  return false;
}

bool HasFocus(Window& window, std::string_view control) {
  return rt::WidgetHasFocus(window, control);
}

std::string ShownTextBeforeCursor(Window& window, std::string_view box) {
  QLineEdit* line = LineOf(window, box);
  if (line == nullptr) return {};
  // cursorPosition counts QString (UTF-16) units, so the cut is made before converting to GBK.
  return internal::QStringToGbk(line->text().left(line->cursorPosition()));
}

void SelectAllShown(Window& window, std::string_view box) {
  QLineEdit* line = LineOf(window, box);
  if (line == nullptr) return;
  line->selectAll();
  // Handles the events the selection queued before the test reads the box.
  QApplication::processEvents();
}

void PressKeys(Window& window, std::string_view control, std::string_view keys,
               std::string_view text) {
  rt::PressKeys(window, control, keys, text);
}

std::string ClipboardText() {
  return internal::QStringToGbk(QApplication::clipboard()->text());
}

// topLevelWidgets also lists hidden top-level widgets, so these count too.
int ProgramWindowCount() {
  return static_cast<int>(QApplication::topLevelWidgets().size());
}

}  // namespace runtime::driver
