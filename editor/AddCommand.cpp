/*
 * Adds a weapon entry: when every input box holds text, the texts become a new first row of the
 * weapon table and the boxes are emptied. Otherwise the first empty field's message is shown and
 * nothing is added. The modify button is enabled either way.
 */
#include "editor/AddCommand.h"

#include <string_view>

#include "editor/AlwaysOnTop.h"
#include "editor/FriendlyMessage.h"
#include "editor/MainWindowNames.h"
#include "editor/OperationStatus.h"
#include "editor/WeaponBoxes.h"

namespace editor {

namespace {

// True when every box holds text; otherwise tells the user about the first empty one.
bool AllBoxesFilled(runtime::Window& window) {
  for (const WeaponFieldFacts& field : WeaponFields()) {
    if (window.Get(field.box).GetText().empty()) {
      ShowFriendlyMessage(field.emptyMessage);
      return false;
    }
  }
  return true;
}

}  // namespace

void AddCommand(runtime::Window& window) {
  bool added = false;
  {
    // Keeps the window off top while the empty-box message may be open; its end puts the on-top
    // state back.
    const NotOnTopDuringMessage notOnTop(window);
    added = AllBoxesFilled(window);
    if (added) {
      const auto& boxes = WeaponBoxNames();
      runtime::ListView& table = window.List(kWeaponTable);
      table.InsertRow(0, window.Get(boxes[0]).GetText());
      for (std::size_t k = 1; k < boxes.size(); ++k) {
        table.SetCell(0, static_cast<int>(k), window.Get(boxes[k]).GetText());
      }
      for (std::string_view box : boxes) window.Get(box).SetText({});
    }
    window.Get(kModifyButton).SetDisabled(false);
  }
  // This comes after the scope ends, so the success status is set once the on-top state is
  // restored.
  if (added) SetOperationStatus(window, OperationStatus::Success);
}

}  // namespace editor
