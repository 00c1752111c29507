/*
 * Helpers for the list view: build or reshape ListRows from row-major cells, cut a cell to a shown
 * length, and move a selection index as rows are inserted or deleted.
 */
#include "platform/runtime/internal/ListTable.h"

#include <algorithm>
#include <vector>

namespace runtime::internal {

ListRows RowsFromCells(int columns, std::span<const std::string_view> cells) {
  ListRows rows(columns);
  const auto width = static_cast<std::size_t>(std::max(columns, 0));
  if (width > 0) {
    std::size_t bytes = 0;
    for (const std::string_view cell : cells) bytes += cell.size();
    // One length byte per cell plus `width` for the padding of a short last row; longer lengths
    // grow the block.
    rows.ReserveCellBytes(bytes + cells.size() + width);
    for (std::size_t at = 0; at < cells.size(); at += width) {
      rows.Append(cells.subspan(at, std::min(width, cells.size() - at)));
    }
  }
  return rows;
}

ListRows FitRows(ListRows&& rows, int columns) {
  if (rows.Columns() == columns) return std::move(rows);
  // Views stay valid while `rows` is unchanged; each old row is padded or cut to the new width.
  const std::vector<std::string_view> cells = rows.AllCells();
  const auto width = static_cast<std::size_t>(rows.Columns());
  ListRows fitted(columns);
  for (std::size_t at = 0; width > 0 && at < cells.size(); at += width) {
    fitted.Append(std::span(cells).subspan(at, width));
  }
  return fitted;
}

std::string_view ShownCellBytes(std::string_view cell) {
  if (cell.size() <= kShownCellBytes) return cell;
  std::size_t at = 0;
  while (at < cell.size()) {
    // A byte of 0x80 or more starts a two-byte character, so a cut never splits one.
    const std::size_t next = static_cast<unsigned char>(cell[at]) >= 0x80 ? at + 2 : at + 1;
    if (next > kShownCellBytes) break;
    at = std::min(next, cell.size());
  }
  return cell.substr(0, at);
}

int InsertIndex(int at, int rows) {
  return std::clamp(at, 0, std::max(rows, 0));
}

int SelectionAfterInsert(int selected, int at) {
  // Inserting at 2 moves a selected 3 to 4; a selected 1 stays.
  return selected >= 0 && selected >= at ? selected + 1 : selected;
}

int SelectionAfterDelete(int selected, int deleted) {
  if (selected < 0 || deleted < 0) return selected;
  if (selected == deleted) return -1;
  // Deleting 2 clears a selected 2 and moves a selected 5 to 4.
  return selected > deleted ? selected - 1 : selected;
}

}  // namespace runtime::internal
