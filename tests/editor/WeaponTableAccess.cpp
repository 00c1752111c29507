/*
 * Copies weapon entries between the runtime's list view or a window's named boxes and WeaponEntry
 * arrays. Table rows are read cell by cell and written back as one flat cell list.
 */
#include "tests/editor/WeaponTableAccess.h"

#include <string_view>

#include "editor/WeaponBoxes.h"

namespace editor::test {

Rows TableRows(runtime::ListView& table) {
  Rows rows;
  for (int i = 0; i < table.RowCount(); ++i) {
    WeaponEntry& row = rows.emplace_back();
    for (std::size_t k = 0; k < kWeaponFieldCount; ++k) row[k] = table.Cell(i, static_cast<int>(k));
  }
  return rows;
}

void PutRows(runtime::ListView& table, const Rows& rows) {
  std::vector<std::string_view> cells;
  // Cells go row after row, so row r field k sits at index r * kWeaponFieldCount + k. The views
  // point into rows, which must stay unchanged until ReplaceRows returns.
  for (const WeaponEntry& row : rows) cells.insert(cells.end(), row.begin(), row.end());
  table.ReplaceRows(cells);
}

WeaponEntry BoxTexts(runtime::Window& window) {
  WeaponEntry entry;
  const auto& boxes = WeaponBoxNames();
  // Box k fills field k, in the order WeaponBoxNames gives.
  for (std::size_t k = 0; k < boxes.size(); ++k) entry[k] = window.Get(boxes[k]).GetText();
  return entry;
}

void SetBoxTexts(runtime::Window& window, const WeaponEntry& entry) {
  const auto& boxes = WeaponBoxNames();
  for (std::size_t k = 0; k < boxes.size(); ++k) window.Get(boxes[k]).SetText(entry[k]);
}

}  // namespace editor::test
