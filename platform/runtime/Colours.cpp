#include "platform/runtime/internal/Colours.h"

#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace runtime::internal {

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// Swaps the selection colours for the plain text colours while the widget has no focus, and
// back when it gets it.
class SelectionHider : public QObject {
 public:
  SelectionHider(QWidget* widget) : QObject(widget), widget_(widget) {
    for (QPalette::ColorGroup group : kGroups) {
      highlight_[group] = widget->palette().color(group, QPalette::Highlight);
      highlightedText_[group] = widget->palette().color(group, QPalette::HighlightedText);
    }
    Apply(widget->hasFocus());
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_) {
      if (event->type() == QEvent::FocusIn) Apply(true);
      if (event->type() == QEvent::FocusOut) Apply(false);
    }
    return false;
  }

 private:
  void Apply(bool focused) {
    QPalette palette = widget_->palette();
    for (QPalette::ColorGroup group : kGroups) {
      palette.setColor(group, QPalette::Highlight,
                       focused ? highlight_[group] : palette.color(group, QPalette::Base));
      palette.setColor(group, QPalette::HighlightedText,
                       focused ? highlightedText_[group] : palette.color(group, QPalette::Text));
    }
    widget_->setPalette(palette);
  }

  QWidget* widget_;
  QColor highlight_[QPalette::NColorGroups];
  QColor highlightedText_[QPalette::NColorGroups];
};

// The style's standard palette with every role of every group set: Qt passes a parent's colours
// on to a child for each role the child has not set itself, so a child that sets them all keeps
// its own.
QPalette StandardPaletteOf(const QWidget* widget) {
  QPalette palette = widget->style()->standardPalette();
  for (QPalette::ColorGroup group : kGroups) {
    for (int index = 0; index < QPalette::NColorRoles; ++index) {
      const auto role = static_cast<QPalette::ColorRole>(index);
      if (role != QPalette::NoRole) palette.setBrush(group, role, palette.brush(group, role));
    }
  }
  return palette;
}

}  // namespace

void SetColours(QWidget* widget, std::optional<Rgb> text, std::optional<Rgb> background,
                Fill fill) {
  QPalette palette = StandardPaletteOf(widget);
  for (QPalette::ColorGroup group : kGroups) {
    if (text) {
      const QColor colour = ToQColor(*text);
      palette.setColor(group, QPalette::Text, colour);
      palette.setColor(group, QPalette::WindowText, colour);
      palette.setColor(group, QPalette::ButtonText, colour);
    }
    if (background) {
      const QColor colour = ToQColor(*background);
      if (fill == Fill::WindowAndBase) palette.setColor(group, QPalette::Base, colour);
      palette.setColor(group, QPalette::Window, colour);
    }
  }
  widget->setPalette(palette);
  if (!background || fill == Fill::Transparent) return;
  // Buttons (check boxes among them) fill with the button role unless told otherwise.
  if (fill == Fill::Window) widget->setBackgroundRole(QPalette::Window);
  widget->setAutoFillBackground(true);
}

void HideSelectionWhileUnfocused(QWidget* widget) {
  new SelectionHider(widget);  // owned by the widget
}

}  // namespace runtime::internal
