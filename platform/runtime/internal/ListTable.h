#pragma once
// The list view's table rules that no backend owns, on its rows (ListRows): all rows at once from
// cells row after row, rows fitted to the table's column count, where an inserted row goes, where
// the selected entry is after a row comes or goes, and how much of a long cell a row shows. None
// of them can fail.

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/runtime/ListRows.h"

namespace runtime::internal {

// Bytes of a cell that a row shows at most; a longer cell shows its start and "…".
inline constexpr std::size_t kShownCellBytes = 512;

// `cells` holds `columns` texts per row, row after row; a short last row gets empty cells. Built
// apart, so the cells may point into the rows they are to replace.
ListRows RowsFromCells(int columns, std::span<const std::string_view> cells);

// Rows of another column count fitted cell by cell (extra cells dropped, missing ones empty);
// rows of `columns` columns are taken whole.
ListRows FitRows(ListRows&& rows, int columns);

// The start of `cell` a row shows: the whole cell when it fits in kShownCellBytes, else the
// longest start within that many bytes that cuts no double-byte character (a byte 0x80-0xFF and
// the byte after it). The caller marks a cut cell with "…".
std::string_view ShownCellBytes(std::string_view cell);

// Where InsertRow(at) puts the row in a table of `rows` rows: `at` clamped to 0..rows.
int InsertIndex(int at, int rows);

// The selected row after a row was inserted at `at` (the same entry, one lower when it was at or
// below `at`), and after row `deleted` was deleted (none when it was the selected one). -1 = none.
int SelectionAfterInsert(int selected, int at);
int SelectionAfterDelete(int selected, int deleted);

}  // namespace runtime::internal
