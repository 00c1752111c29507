/*
 * Builds a popup menu from the spec's item texts, tracks it at the cursor for the owner window,
 * and maps the returned command id back to an item's text, or nothing when no item was chosen.
 */
#include "platform/runtime/windows/internal/PopupMenu.h"

#include "platform/runtime/windows/internal/GbkText.h"
#include "platform/runtime/windows/internal/Handles.h"

namespace runtime::internal {

std::optional<Text> ChoosePopupItem(HWND owner, const MenuSpec& menu) {
  // The Menu owner destroys the popup on every return.
  Menu popup(CreatePopupMenu());
  if (popup == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const std::wstring item = GbkToWide(menu.items[i]);
    AppendMenuW(popup.get(), MF_STRING, i + 1, item.c_str());  // 0 means no choice
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  // The owner in front, so that a click elsewhere closes the menu.
  SetForegroundWindow(owner);
  const auto chosen = static_cast<UINT_PTR>(
      TrackPopupMenu(popup.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                     cursor.x + 3, cursor.y + 3, 0, owner, nullptr));
  // Ids are index plus one, so id 2 of three items returns items[1]; an id outside 1..size gives
  // nothing.
  if (chosen == 0 || chosen > menu.items.size()) return std::nullopt;
  return menu.items[chosen - 1];
}

}  // namespace runtime::internal
