#include "editor/WeaponFile.h"

#include <cstring>
#include <utility>

namespace editor {

namespace {

using pieces::ForEachPiece;
using pieces::IsLeadByte;
using pieces::kFieldSeparator;
using pieces::kLineEnd;

// An upper bound of the number of lines: every line but the last ends with a CR LF pair, and a
// pair in the second place of a double-byte character is merely counted once too many. Counting
// LF bytes alone would reserve a row for every byte of a file made of lone LFs.
std::size_t MaxLineCount(std::string_view text) {
  std::size_t pairs = 0;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  while (p != end) {
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (lf == nullptr) break;
    const char* at = static_cast<const char*>(lf);
    if (at != begin && at[-1] == '\r') ++pairs;
    p = at + 1;
  }
  return pairs + 1;
}

}  // namespace

std::string_view WeaponFileText(std::string_view fileBytes) {
  const std::size_t n = fileBytes.size();
  // Most weapon files hold neither byte that can end the text: skip the scan for them.
  if (n == 0 || (std::memchr(fileBytes.data(), 0x00, n) == nullptr &&
                 std::memchr(fileBytes.data(), 0x1A, n) == nullptr)) {
    return fileBytes;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(fileBytes.data());
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c == 0x00 || c == 0x1A) return fileBytes.substr(0, i);
    if (IsLeadByte(c)) {
      if (i + 1 < n && p[i + 1] == 0x00) return fileBytes.substr(0, i);
      i += 2;
    } else {
      ++i;
    }
  }
  return fileBytes;
}

std::vector<std::string_view> SplitWeaponLines(std::string_view text) {
  std::vector<std::string_view> lines;
  lines.reserve(MaxLineCount(text));
  ForEachPiece(text, kLineEnd, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::vector<std::string_view> SplitWeaponFields(std::string_view line) {
  std::vector<std::string_view> fields;
  fields.reserve(kWeaponFieldCount);
  ForEachPiece(line, kFieldSeparator, [&](std::string_view field) { fields.push_back(field); });
  return fields;
}

WeaponRowViews ParseWeaponText(std::string_view text) {
  std::vector<std::string_view> cells;
  cells.reserve(MaxLineCount(text) * kWeaponFieldCount);
  ForEachWeaponRow(text, [&cells](std::span<const std::string_view, kWeaponFieldCount> row) {
    cells.insert(cells.end(), row.begin(), row.end());
  });
  return WeaponRowViews(std::move(cells));
}

std::vector<WeaponEntry> ReadWeaponFile(std::string_view fileBytes) {
  const WeaponRowViews views = ParseWeaponText(WeaponFileText(fileBytes));
  std::vector<WeaponEntry> rows(views.RowCount());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto cells = views.Row(i);
    for (std::size_t k = 0; k < kWeaponFieldCount; ++k) rows[i][k].assign(cells[k]);
  }
  return rows;
}

namespace {

// The export file's layout, for rows of any kind of cell text.
template <typename Rows>
std::string WriteRows(std::size_t rowCount, Rows&& rowAt) {
  const std::string_view header = WeaponFileHeader();
  std::size_t size = header.size() + kLineEnd.size();
  for (std::size_t i = 0; i < rowCount; ++i) {
    for (const auto& cell : rowAt(i)) size += cell.size() + kFieldSeparator.size();
    size += kLineEnd.size();
  }
  std::string out;
  out.reserve(size);
  out.append(header).append(kLineEnd);
  for (std::size_t i = 0; i < rowCount; ++i) {
    for (const auto& cell : rowAt(i)) out.append(cell).append(kFieldSeparator);
    out.append(kLineEnd);
  }
  return out;
}

}  // namespace

std::string WriteWeaponFile(std::span<const WeaponEntry> rows) {
  return WriteRows(rows.size(), [&rows](std::size_t i) -> const WeaponEntry& { return rows[i]; });
}

std::string WriteWeaponFile(const runtime::ListRows& rows) {
  return WriteRows(rows.Rows(), [&rows](std::size_t i) {
    std::array<std::string_view, kWeaponFieldCount> cells;
    rows.CellsOf(i, cells);
    return cells;
  });
}

}  // namespace editor
