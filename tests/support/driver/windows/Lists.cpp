// The driver's reading of a list view on the Win32 backend: the view's own state, asked of the
// system's list view window by its messages.
#include <gtest/gtest.h>

#include "tests/support/driver/Driver.h"
#include "tests/support/driver/windows/Messages.h"

namespace runtime::driver {

using windows::WindowOfControl;

int ShownSelectedRow(Window& window, std::string_view list) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return -1;
  return static_cast<int>(
      SendMessageW(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_SELECTED, 0)));
}

int ShownRowHeight(Window& window, std::string_view list) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return 0;
  // A row's bounds; an empty list measures a row as the view spaces them all the same.
  RECT row{};
  row.left = LVIR_BOUNDS;
  if (SendMessageW(view, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row)) != 0) {
    return row.bottom - row.top;
  }
  const auto spacing = static_cast<DWORD>(SendMessageW(view, LVM_GETITEMSPACING, TRUE, 0));
  return HIWORD(spacing);
}

bool ShownFullRowSelection(Window& window, std::string_view list) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return false;
  const auto extended = static_cast<DWORD>(SendMessageW(view, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  return (extended & LVS_EX_FULLROWSELECT) != 0;
}

bool ShownSingleSelection(Window& window, std::string_view list) {
  const HWND view = WindowOfControl(window.List(list), list);
  return view != nullptr && (GetWindowLongPtrW(view, GWL_STYLE) & LVS_SINGLESEL) != 0;
}

}  // namespace runtime::driver
