/*
 * Writes the input boxes' texts into the selected table row, box k into column k, then disables
 * modify and shows success. With no selected row, nothing happens.
 */
#include "editor/ModifyCommand.h"

#include "editor/MainWindowNames.h"
#include "editor/OperationStatus.h"
#include "editor/WeaponBoxes.h"

namespace editor {

void ModifyCommand(runtime::Window& window) {
  runtime::ListView& table = window.List(kWeaponTable);
  const int row = table.SelectedRow();
  if (row < 0) return;
  const auto& boxes = WeaponBoxNames();
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    table.SetCell(row, static_cast<int>(k), window.Get(boxes[k]).GetText());
  }
  window.Get(kModifyButton).SetDisabled(true);
  SetOperationStatus(window, OperationStatus::Success);
}

}  // namespace editor
