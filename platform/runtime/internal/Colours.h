#pragma once
// The form's RGB colours on Qt widgets. Every control widget gets a palette of its own: the
// style's standard colours for each role it has no setting for, so that no colour of its parent
// reaches it, and its own text and background colours in every colour group (a control with a
// text colour keeps it when disabled; one without shows the style's disabled look). Also the edit
// boxes' and list view's selection, which is drawn only while the control has the focus.

#include <QColor>
#include <optional>

#include "platform/runtime/Forms.h"

class QWidget;

namespace runtime::internal {

inline QColor ToQColor(Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

// Which background roles a background colour sets and fills: the window role only (group boxes,
// check boxes, the client area), the base role of text fields and lists as well, or the window
// role without filling it (transparent labels, which show their parent through).
enum class Fill { Window, WindowAndBase, Transparent };

// Gives `widget` a palette of its own: the standard one, with the text roles (text, window text,
// button text) set to `text` and the background roles to `background` where they are given. A
// background colour also makes the widget fill it, unless it is transparent. Call it once, when the
// widget is made.
void SetColours(QWidget* widget, std::optional<Rgb> text, std::optional<Rgb> background,
                Fill fill = Fill::WindowAndBase);

// The selection is kept but not drawn while `widget` has no focus.
void HideSelectionWhileUnfocused(QWidget* widget);

}  // namespace runtime::internal
