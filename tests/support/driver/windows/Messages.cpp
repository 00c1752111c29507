/*
 * Finds a control's own child window through the backend's control object and turns a user's
 * clicks into mouse messages on it. SendClick delivers press and release before returning, while
 * PostClick and PostButton only queue them, so HandlePending must follow for the click to take
 * effect. PostButton also moves the system's pointer, which stays where it was put after the call.
 */
#include "tests/support/driver/windows/Messages.h"

#include <gtest/gtest.h>

#include "platform/runtime/windows/internal/Win32Loop.h"

namespace runtime::driver::windows {

HWND WindowOfControl(Control& control, std::string_view name) {
  // Every control of the Win32 backend is also its window's side of the control.
  auto* parts = dynamic_cast<internal::ControlParts*>(&control);
  const HWND window = parts != nullptr ? parts->Hwnd() : nullptr;
  if (window == nullptr) ADD_FAILURE() << "no window for the control named " << name;
  return window;
}

POINT CentreOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
}

void HandlePending() {
  // The runtime's own handling, keys it takes before the controls (Esc, Tab) included.
  internal::TheWin32Loop().ProcessPending();
}

void SendClick(HWND window, POINT at) {
  const LPARAM place = MAKELPARAM(at.x, at.y);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, place);
  SendMessageW(window, WM_LBUTTONUP, 0, place);
}

void PostClick(HWND window, POINT at) {
  const LPARAM place = MAKELPARAM(at.x, at.y);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, place);
  PostMessageW(window, WM_LBUTTONUP, 0, place);
}

void PostButton(HWND window, POINT at, Button button) {
  POINT onScreen = at;
  // The pointer is placed in screen coordinates: client (10, 20) in a window whose client area
  // starts at screen (100, 200) becomes (110, 220).
  ClientToScreen(window, &onScreen);
  SetCursorPos(onScreen.x, onScreen.y);
  const LPARAM place = MAKELPARAM(at.x, at.y);
  if (button == Button::Left) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, place);
    PostMessageW(window, WM_LBUTTONUP, 0, place);
  } else {
    PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, place);
    PostMessageW(window, WM_RBUTTONUP, 0, place);
  }
}

}  // namespace runtime::driver::windows
