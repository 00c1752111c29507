// The driver's input and reading on the Win32 backend, as the system's messages on the controls'
// own windows: button presses for clicks (the pointer placed over a list row first, since the
// list reads the row from the message's pointer position), WM_CHAR for each typed character
// (what an edit box's key handling and the integer filter see), focus moves by SetFocus.
#include <algorithm>
#include <cstring>
#include <functional>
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
using windows::PostButton;
using windows::WindowOfControl;

// Handles waiting messages in rounds until the given time has passed on the tick count, sleeping
// between rounds until input arrives or the rest of the time is up; zero or a negative time
// handles the waiting messages once and returns.
void ProcessEvents(int milliseconds) {
  const DWORD start = GetTickCount();
  for (;;) {
    HandlePending();
    const DWORD spent = GetTickCount() - start;
    // The unsigned difference of tick counts stays right across the counter's wraparound, and
    // since it is never negative, a negative time returns here on the first round.
    if (spent >= static_cast<DWORD>(std::max(milliseconds, 0))) return;
    // Reached only while spent is below the time, so the remainder is positive: with 50 ms asked
    // and 20 spent, it sleeps at most 30.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds) - spent,
                              QS_ALLINPUT);
  }
}

// The condition is checked after each round of handling, so one that already holds returns true
// even with no time given; between checks it sleeps at most 5 ms, waking early on input.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  const DWORD start = GetTickCount();
  for (;;) {
    HandlePending();
    if (condition()) return true;
    // A strict comparison, so the condition gets one more check at the limit itself.
    if (GetTickCount() - start > static_cast<DWORD>(std::max(milliseconds, 0))) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

bool ActivateWindow(Window& window) {
  const HWND form = ToSystem(window.Handle());
  // The result is read back from the system after the requests rather than taken from them.
  if (GetActiveWindow() != form) {
    SetForegroundWindow(form);
    SetActiveWindow(form);
    HandlePending();
  }
  return GetActiveWindow() == form;
}

void DestroyNow(win32::HWND window) {
  const HWND form = ToSystem(window);
  // A handle already destroyed skips the call, but its pending messages are still handled.
  if (IsWindow(form)) DestroyWindow(form);
  // The runtime frees a destroyed window from its message loop.
  HandlePending();
  WaitWithEvents(1);
}

void Click(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  if (target == nullptr) return;
  ActivateWindow(window);
  // Sent, so the control has handled the press and release when this returns; what they posted is
  // handled next.
  windows::SendClick(target, CentreOf(target));
  HandlePending();
}

void ClickListRow(Window& window, std::string_view list, int row, Button button) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return;
  // The row is scrolled into view first so that its rectangle lies inside the client area the
  // click lands in.
  SendMessageW(view, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  RECT item{};
  // LVM_GETITEMRECT reads which part of the row to measure from the rectangle's left field; this
  // asks for the label.
  item.left = LVIR_LABEL;
  // A negative row is refused before the view is asked; a row past the end makes the view answer
  // zero.
  if (row < 0 || SendMessageW(view, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&item)) == 0) {
    ADD_FAILURE() << "the list " << list << " has no row " << row;
    return;
  }
  ActivateWindow(window);
  // The label's middle: a label spanning x 20 to 100 and y 40 to 57 is clicked at (60, 48).
  PostButton(view, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2}, button);
  HandlePending();
}

void ClickListEmptySpace(Window& window, std::string_view list, Button button) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return;
  RECT client{};
  GetClientRect(view, &client);
  // Below the last row, or right of the last column when the rows fill the list.
  const auto rows = static_cast<int>(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
  RECT last{};
  last.left = LVIR_BOUNDS;
  int below = 0;
  if (rows > 0 && SendMessageW(view, LVM_GETITEMRECT, static_cast<WPARAM>(rows - 1),
                               reinterpret_cast<LPARAM>(&last)) != 0) {
    // With no rows, or no rectangle for the last one, the empty space is taken to start at the
    // top.
    below = last.bottom;
  }
  // Just inside the left edge, halfway between the last row's bottom and the client bottom: rows
  // ending at 120 in a list 300 high give (4, 210).
  POINT at{4, (below + client.bottom) / 2};
  // Rows reaching within a pixel of the bottom leave no room below, so the space right of the last
  // row's bounds is tried instead.
  if (below >= client.bottom - 1) {
    if (last.right >= client.right - 1) {
      ADD_FAILURE() << "the list " << list << " has no empty space to click";
      return;
    }
    at = POINT{(last.right + client.right) / 2, client.bottom / 2};
  }
  LVHITTESTINFO hit{};
  hit.pt = at;
  // The view answers -1 when no item lies under the point; any row index means the chosen point
  // would select a row.
  if (SendMessageW(view, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) >= 0) {
    ADD_FAILURE() << "the point chosen in " << list << " lies on a row";
    return;
  }
  ActivateWindow(window);
  PostButton(view, at, button);
  HandlePending();
}

void PressDownArrow(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  if (target == nullptr) return;
  ActivateWindow(window);
  SetFocus(target);
  // A repeat count of one; the release adds bit 30 (the key was down) and bit 31 (it is going up).
  // Sent, so these skip the thread's queue.
  SendMessageW(target, WM_KEYDOWN, VK_DOWN, 1);
  SendMessageW(target, WM_KEYUP, VK_DOWN, 1 | (1u << 30) | (1u << 31));
  HandlePending();
}

void TypeInto(Window& window, std::string_view box, std::string_view gbkText) {
  const HWND target = WindowOfControl(window.Get(box), box);
  if (target == nullptr) return;
  ActivateWindow(window);
  SetFocus(target);
  // One message per UTF-16 unit, so a character outside the basic plane arrives as two; with no
  // key messages, only character handling sees the text.
  for (const wchar_t unit : internal::GbkToWide(gbkText)) {
    SendMessageW(target, WM_CHAR, unit, 1);
  }
  HandlePending();
}

void PasteInto(Window& window, std::string_view box, std::string_view gbkText) {
  const HWND target = WindowOfControl(window.Get(box), box);
  if (target == nullptr) return;
  ActivateWindow(window);
  SetFocus(target);
  const std::wstring text = internal::GbkToWide(gbkText);
  // Room for the terminating null too: three characters take eight bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (block == nullptr || !OpenClipboard(ToSystem(window.Handle()))) {
    if (block != nullptr) GlobalFree(block);
    ADD_FAILURE() << "the clipboard cannot be filled";
    return;
  }
  std::memcpy(GlobalLock(block), text.c_str(), bytes);
  GlobalUnlock(block);
  // Emptying after opening makes the form the clipboard's owner, which setting data needs.
  EmptyClipboard();
  // The clipboard owns the block once it took it.
  if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
  CloseClipboard();
  // Sent after the clipboard is closed so that the control can open it to read.
  SendMessageW(target, WM_PASTE, 0, 0);
  HandlePending();
}

void PressEscape(Window& window, std::string_view control) {
  // An empty control name aims the key at the form itself.
  const HWND target =
      control.empty() ? ToSystem(window.Handle()) : WindowOfControl(window.Get(control), control);
  if (target == nullptr) return;
  ActivateWindow(window);
  SetFocus(target);
  // Queued, as keys come, for the message loop to see before the control does.
  PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, 1);
  PostMessageW(target, WM_KEYUP, VK_ESCAPE, 1 | (1u << 30) | (1u << 31));
  HandlePending();
}

void MoveFocusAway(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  if (target == nullptr) return;
  if (GetFocus() == target) {
    // Moving the focus to the form makes the system send the control its WM_KILLFOCUS.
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

std::string ShownCell(Window& window, std::string_view list, int row, int column) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return {};
  // Texts longer than the buffer come back cut to fit; the view returns the count of units it
  // copied.
  std::wstring text(4096, L'\0');
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  const auto length = static_cast<std::size_t>(SendMessageW(
      view, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
  text.resize(length);
  return internal::WideToGbk(text);
}

bool ShownOnScreen(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  // Also false when the control is shown but a window it lies in is hidden.
  return target != nullptr && IsWindowVisible(target);
}

bool ShownOnTop(Window& window) {
  return (GetWindowLongPtrW(ToSystem(window.Handle()), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

Size ShownClientSize(Window& window) {
  RECT client{};
  GetClientRect(ToSystem(window.Handle()), &client);
  // A client rectangle starts at zero, so the size is its right and bottom.
  return {client.right - client.left, client.bottom - client.top};
}

bool ShownAsEllipse(Window& window) {
  const HWND form = ToSystem(window.Handle());
  RECT outer{};
  GetWindowRect(form, &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  HRGN shown = CreateRectRgn(0, 0, 0, 0);
  // The ellipse inscribed in the window's rectangle, as CreateEllipticRgn gives it; compared
  // point by point, since the system may keep the same area in other rectangles.
  HRGN ellipse = CreateEllipticRgn(0, 0, width + 1, height + 1);
  // A window with no region of its own gives ERROR and so counts as not an ellipse.
  bool same = GetWindowRgn(form, shown) != ERROR;
  for (int y = 0; same && y < height; ++y) {
    for (int x = 0; same && x < width; ++x) {
      same = (PtInRegion(shown, x, y) != 0) == (PtInRegion(ellipse, x, y) != 0);
    }
  }
  DeleteObject(shown);
  DeleteObject(ellipse);
  return same;
}

bool ShownEnabled(Window& window, std::string_view control) {
  const HWND target = WindowOfControl(window.Get(control), control);
  return target != nullptr && IsWindowEnabled(target);
}

}  // namespace runtime::driver
