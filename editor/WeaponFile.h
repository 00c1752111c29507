#pragma once
// The weapon entry and the weapon file format, as pure functions on GBK bytes: the reader in its
// stages (file bytes to text, text to lines, a line to fields, lines to rows) and the writer of
// the export file. No function fails: the reader accepts any bytes and the writer any cell texts.
// Views returned by the splitting stages point into the caller's text and live as long as it.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/WeaponFields.h"
#include "editor/WeaponPieces.h"
#include "platform/runtime/ListRows.h"

namespace editor {

// One weapon entry, one row of the weapon table: five field texts in GBK bytes, each exactly as it
// came from a file or an input box (never converted to a number). Any of them may be empty.
using WeaponEntry = std::array<std::string, kWeaponFieldCount>;

// Reader, first stage: the text of a weapon file's bytes. The text is the bytes up to the first
// 0x00 or 0x1A outside a double-byte character; a lead byte directly before that 0x00 is dropped
// too. The result is a prefix of `fileBytes`.
std::string_view WeaponFileText(std::string_view fileBytes);

// Reader, second stage: the lines of a text, split at CR LF. A double-byte character (a byte
// 0x80-0xFF and the byte after it) is passed over as one unit, so its second byte never ends a
// line. Text after the last CR LF is one more line only when it is not empty.
std::vector<std::string_view> SplitWeaponLines(std::string_view text);

// Reader, third stage: the fields of one line, split at each space (0x20) by the same rule. Text
// after the last space is one more field only when it is not empty; an empty line has no fields.
std::vector<std::string_view> SplitWeaponFields(std::string_view line);

// Rows read from a text, as views into it: kWeaponFieldCount cells per row, row after row (the
// layout a list view takes all rows in at once). Valid as long as the text it was read from.
class WeaponRowViews {
 public:
  WeaponRowViews() = default;
  explicit WeaponRowViews(std::vector<std::string_view> cells) : cells_(std::move(cells)) {}

  std::size_t RowCount() const { return cells_.size() / kWeaponFieldCount; }
  std::span<const std::string_view, kWeaponFieldCount> Row(std::size_t row) const {
    return std::span<const std::string_view, kWeaponFieldCount>(
        cells_.data() + row * kWeaponFieldCount, kWeaponFieldCount);
  }
  std::span<const std::string_view> Cells() const { return cells_; }

 private:
  std::vector<std::string_view> cells_;
};

// Reader, second to fourth stage, a row at a time: calls onRow with the kWeaponFieldCount cells of
// each line of `text`, in order. A line's fields 1 to 5 are its row's cells; fields from the
// sixth on are dropped and cells beyond the last field stay empty. The only place where lines
// become rows: the load command fills the table through it, and ParseWeaponText collects them.
template <typename OnRow>
void ForEachWeaponRow(std::string_view text, OnRow&& onRow) {
  pieces::ForEachPiece(text, pieces::kLineEnd, [&onRow](std::string_view line) {
    std::array<std::string_view, kWeaponFieldCount> cells{};
    std::size_t k = 0;
    pieces::ForEachPiece(line, pieces::kFieldSeparator, [&](std::string_view field) {
      if (k < kWeaponFieldCount) cells[k] = field;
      ++k;
    });
    onRow(std::span<const std::string_view, kWeaponFieldCount>(cells));
  });
}

// Reader, second to fourth stage: every row of `text`, by ForEachWeaponRow, as views into it.
WeaponRowViews ParseWeaponText(std::string_view text);

// The whole reader: the rows of a weapon file's bytes, as weapon entries of their own.
std::vector<WeaponEntry> ReadWeaponFile(std::string_view fileBytes);

// Writer: the bytes of the export file for the table's rows, top to bottom. The header line and
// CR LF, then per row each cell followed by one space, and CR LF.
std::string WriteWeaponFile(std::span<const WeaponEntry> rows);
// The same writer over the rows a list view holds (the weapon table's, read in place).
std::string WriteWeaponFile(const runtime::ListRows& rows);

}  // namespace editor
