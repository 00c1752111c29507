/*
 * Copies the selected row's cells into the input boxes, cell k into box k, then enables modify and
 * returns the status to waiting. With no selected row, nothing changes.
 */
#include "editor/RowPick.h"

#include "editor/MainWindowNames.h"
#include "editor/OperationStatus.h"
#include "editor/WeaponBoxes.h"

namespace editor {

void RowPick(runtime::Window& window) {
  runtime::ListView& table = window.List(kWeaponTable);
  const int row = table.SelectedRow();
  if (row < 0) return;
  const auto& boxes = WeaponBoxNames();
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    window.Get(boxes[k]).SetText(table.Cell(row, static_cast<int>(k)));
  }
  window.Get(kModifyButton).SetDisabled(false);
  SetOperationStatus(window, OperationStatus::Waiting);
}

}  // namespace editor
