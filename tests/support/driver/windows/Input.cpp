// The driver's input and reading on the Win32 backend, as the system's messages on the controls'
// own windows: button presses for clicks (the pointer placed over a list row first, since the
// list reads the row from the message's pointer position), WM_CHAR for each typed character
// (what an edit box's key handling and the integer filter see), focus moves by SetFocus.
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/windows/internal/GbkText.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/windows/Messages.h"

namespace runtime::driver {

using internal::ToSystem;
using windows::CentreOf;
using windows::HandlePending;
using windows::WindowOfControl;

bool ActivateWindow(Window& window) {
  const HWND form = ToSystem(window.Handle());
  if (GetActiveWindow() != form) {
    SetForegroundWindow(form);
    SetActiveWindow(form);
    HandlePending();
  }
  return GetActiveWindow() == form;
}

void DestroyNow(win32::HWND window) {
  const HWND form = ToSystem(window);
  if (IsWindow(form)) DestroyWindow(form);
  // The runtime frees a destroyed window from its message loop.
  HandlePending();
  WaitWithEvents(1);
}

void Click(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  if (target == nullptr) return;
  ActivateWindow(window);
  windows::SendClick(target, CentreOf(target));
  HandlePending();
}

void ClickListRow(Window& window, std::string_view list, int row, Button button) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return;
  SendMessageW(view, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  RECT item{};
  item.left = LVIR_LABEL;
  if (row < 0 || SendMessageW(view, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&item)) == 0) {
    ADD_FAILURE() << "the list " << list << " has no row " << row;
    return;
  }
  ActivateWindow(window);
  const POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  POINT onScreen = at;
  ClientToScreen(view, &onScreen);
  SetCursorPos(onScreen.x, onScreen.y);
  // Queued, as the pointer's messages come: the list may wait for the release in a loop of its
  // own, which then finds it.
  const LPARAM place = MAKELPARAM(at.x, at.y);
  if (button == Button::Left) {
    PostMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, place);
    PostMessageW(view, WM_LBUTTONUP, 0, place);
  } else {
    PostMessageW(view, WM_RBUTTONDOWN, MK_RBUTTON, place);
    PostMessageW(view, WM_RBUTTONUP, 0, place);
  }
  HandlePending();
}

void TypeInto(Window& window, std::string_view box, std::string_view gbkText) {
  const HWND target = WindowOfControl(window.Get(box), box);
  if (target == nullptr) return;
  ActivateWindow(window);
  SetFocus(target);
  for (const wchar_t unit : internal::GbkToWide(gbkText)) {
    SendMessageW(target, WM_CHAR, unit, 1);
  }
  HandlePending();
}

void MoveFocusAway(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  if (target == nullptr) return;
  if (GetFocus() == target) {
    SetFocus(ToSystem(window.Handle()));
  } else {
    // Without the focus there is none to take; the control gets the message all the same.
    SendMessageW(target, WM_KILLFOCUS, 0, 0);
  }
  HandlePending();
}

std::string ShownText(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  if (target == nullptr) return {};
  return internal::WideToGbk(internal::WindowText(target));
}

bool ShownOnScreen(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  return target != nullptr && IsWindowVisible(target);
}

bool ShownEnabled(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  return target != nullptr && IsWindowEnabled(target);
}

}  // namespace runtime::driver
