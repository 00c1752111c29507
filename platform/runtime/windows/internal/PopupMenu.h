#pragma once
// A form's popup menu, owned by its window, with its top-left corner at the cursor plus (3, 3);
// its items react to either mouse button. Gives the chosen item's text, or nothing when the menu
// closed without a choice (or could not be made).

#include <optional>

#include "platform/runtime/Forms.h"
#include "platform/runtime/windows/internal/Win32.h"

namespace runtime::internal {

std::optional<Text> ChoosePopupItem(HWND owner, const MenuSpec& menu);

}  // namespace runtime::internal
