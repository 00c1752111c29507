// The driver's input and reading on the Qt backend: the widget-test helpers' real mouse and key
// events on the controls' Qt widgets, under the driver's names.
#include "tests/support/driver/Driver.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::driver {

namespace rt = runtime::test;

// Forwards the driver's input and reading calls to the widget-test helpers, one call each, on the
// controls' Qt widgets. The only changes are small. The driver's Button becomes the helpers'
// Button, with anything but Left turning into Right. Escape is sent as PressKey with Key::Escape.
// The client area's place is cut down to its width and height.
void ProcessEvents(int milliseconds) {
  rt::ProcessEvents(milliseconds);
}

// Returns the helper's result, which the driver's callers use to tell whether the condition held
// in time.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  return rt::WaitUntil(condition, milliseconds);
}

bool ActivateWindow(Window& window) {
  return rt::ActivateWindow(window);
}

// Keeps the driver's win32::HWND parameter type on this backend too.
void DestroyNow(win32::HWND window) {
  rt::DestroyNow(window);
}

void Click(Window& window, std::string_view control) {
  rt::Click(window, control);
}

void ClickListRow(Window& window, std::string_view list, int row, Button button) {
  // Any Button other than Left becomes Right; the same applies in ClickListEmptySpace.
  rt::ClickListRow(window, list, row,
                   button == Button::Left ? rt::Button::Left : rt::Button::Right);
}

void ClickListEmptySpace(Window& window, std::string_view list, Button button) {
  rt::ClickListEmptySpace(window, list,
                          button == Button::Left ? rt::Button::Left : rt::Button::Right);
}

void PressDownArrow(Window& window, std::string_view control) {
  rt::PressDownArrow(window, control);
}

void TypeInto(Window& window, std::string_view box, std::string_view gbkText) {
  rt::TypeInto(window, box, gbkText);
}

void PasteInto(Window& window, std::string_view box, std::string_view gbkText) {
  rt::PasteInto(window, box, gbkText);
}

void PressEscape(Window& window, std::string_view control) {
  rt::PressKey(window, control, rt::Key::Escape);
}

void MoveFocusAway(Window& window, std::string_view control) {
  rt::MoveFocusAway(window, control);
}

std::string ShownText(Window& window, std::string_view control) {
  return rt::ShownText(window, control);
}

std::string ShownCell(Window& window, std::string_view list, int row, int column) {
  return rt::ShownCell(window, list, row, column);
}

bool ShownOnScreen(Window& window, std::string_view control) {
  return rt::WidgetShown(window, control);
}

bool ShownEnabled(Window& window, std::string_view control) {
  return rt::WidgetEnabled(window, control);
}

// This overload reads the window's peer. ShownOnTop for a message box lives in Dialogs.cpp.
bool ShownOnTop(Window& window) {
  return rt::PeerStaysOnTop(window);
}

Size ShownClientSize(Window& window) {
  // Only the size is kept; the area's left and top are dropped.
  const rt::Place area = rt::ClientAreaPlace(window);
  return {area.width, area.height};
}

bool ShownAsEllipse(Window& window) {
  return rt::PeerHasEllipseMask(window);
}

}  // namespace runtime::driver
