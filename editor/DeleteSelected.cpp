/*
 * Removes the weapon table's selected row; with no selection (a negative index), nothing changes.
 */
#include "editor/DeleteSelected.h"

#include "editor/MainWindowNames.h"

namespace editor {

void DeleteSelected(runtime::Window& window) {
  runtime::ListView& table = window.List(kWeaponTable);
  const int row = table.SelectedRow();
  if (row >= 0) table.DeleteRow(row);
}

}  // namespace editor
