// Measuring a form's texts ahead: the first layout of a text in a font loads the font's engine and
// measures each glyph (hinting included), work that otherwise falls on building the window. Qt
// keeps both per font, so a window built later with the same texts finds them measured.
#include <QApplication>
#include <QFontMetrics>
#include <QString>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/internal/GbkText.h"

namespace runtime {

void PrepareFormTexts(const FormSpec& form) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  std::vector<QString> texts;
  const auto add = [&texts](const Text& text) {
    if (!text.empty()) texts.push_back(internal::GbkToQString(text));
  };
  add(form.caption);
  for (const ControlSpec& control : form.controls) {
    add(control.text);
    for (const Column& column : control.columns) add(column.title);
    for (const Panel& panel : control.panels) add(panel.text);
  }
  for (const MenuSpec& menu : form.menus) {
    for (const Text& item : menu.items) add(item);
  }
  // After the events already waiting: the caller's own work comes first.
  QTimer::singleShot(0, application, [texts = std::move(texts)] {
    const QFontMetrics metrics(QApplication::font());
    for (const QString& text : texts) metrics.horizontalAdvance(text);
  });
}

}  // namespace runtime
