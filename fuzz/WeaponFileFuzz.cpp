// Any bytes through the weapon file reader, stage by stage as the load command runs it, and its
// rows through the writer and back: no crash, leak or undefined behaviour, the stages agree with
// the one-pass reader, and the writer's bytes read back give the header row followed by the same
// rows. The input also gives a table of arbitrary cells for the writer.
//
// Rows the format cannot bring back, so the round trip is checked only up to the first of them:
// a cell holding a space (it splits into two cells), a CR LF pair (it ends the line), a 0x00 or
// 0x1A outside a double-byte character or a lead byte followed by 0x00 (the text ends there),
// and a cell that ends with a lead byte (the lead byte takes the separating space as its second
// byte). A lead byte is any byte from 0x80 to 0xFF, and it takes the byte after it along.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "editor/WeaponFile.h"

namespace {

using editor::WeaponEntry;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "weapon file property broken: %s\n", what);
  std::abort();
}

bool IsLeadByte(unsigned char c) {
  return c >= 0x80;
}

// Whether a cell written between two spaces reads back as itself.
bool Survives(std::string_view cell) {
  const auto* p = reinterpret_cast<const unsigned char*>(cell.data());
  const std::size_t n = cell.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (IsLeadByte(c)) {
      if (i + 1 >= n || p[i + 1] == 0x00) return false;
      i += 2;
      continue;
    }
    if (c == ' ' || c == 0x00 || c == 0x1A) return false;
    if (c == '\r' && i + 1 < n && p[i + 1] == '\n') return false;
    ++i;
  }
  return true;
}

bool Survives(const WeaponEntry& row) {
  for (const std::string& cell : row) {
    if (!Survives(cell)) return false;
  }
  return true;
}

const WeaponEntry& HeaderRow() {
  static const WeaponEntry header =
      editor::ReadWeaponFile(std::string(editor::WeaponFileHeader()) + "\r\n").at(0);
  return header;
}

// The writer's bytes for `rows` read back as the header row and then the rows, up to the first
// row that cannot come back; a table of such rows only comes back whole.
void CheckRoundTrip(const std::vector<WeaponEntry>& rows) {
  const std::string written = editor::WriteWeaponFile(rows);
  const std::string headerLine = std::string(editor::WeaponFileHeader()) + "\r\n";
  Require(written.starts_with(headerLine), "the export starts with the header line");
  Require(written.ends_with("\r\n"), "the export ends with CR LF");
  const std::vector<WeaponEntry> back = editor::ReadWeaponFile(written);
  Require(!back.empty() && back[0] == HeaderRow(), "the header line reads back as the first row");
  std::size_t kept = 0;
  while (kept < rows.size() && Survives(rows[kept])) ++kept;
  for (std::size_t i = 0; i < kept; ++i) {
    Require(back.size() > 1 + i && back[1 + i] == rows[i], "a surviving row reads back as itself");
  }
  if (kept == rows.size()) Require(back.size() == 1 + rows.size(), "nothing follows the rows");
}

// The reader's stages as the load command runs them (bytes to text, then the text's rows into the
// table's storage) against the staged functions and the whole reader; and the export's writer over
// that storage against the writer over the rows.
std::vector<WeaponEntry> ReadInStages(std::string_view bytes) {
  const std::string_view text = editor::WeaponFileText(bytes);
  Require(text.data() == bytes.data() && text.size() <= bytes.size(),
          "the text is a prefix of the bytes");
  const editor::WeaponRowViews views = editor::ParseWeaponText(text);
  runtime::ListRows table(static_cast<int>(editor::kWeaponFieldCount));
  editor::ForEachWeaponRow(
      text, [&table](std::span<const std::string_view, editor::kWeaponFieldCount> row) {
        table.Append(row);
      });
  std::vector<WeaponEntry> rows = editor::ReadWeaponFile(bytes);
  Require(views.RowCount() == rows.size(), "the whole reader gives the parser's rows");
  Require(table.Rows() == rows.size(), "the whole reader gives the load's rows");
  Require(editor::WriteWeaponFile(table) == editor::WriteWeaponFile(rows),
          "the export of the loaded table is the writer's bytes for the rows");
  const std::vector<std::string_view> lines = editor::SplitWeaponLines(text);
  Require(lines.size() == rows.size(), "one row per line");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t k = 0; k < editor::kWeaponFieldCount; ++k) {
      Require(views.Row(i)[k] == rows[i][k], "the parser's cells are the reader's");
      Require(table.Cell(i, static_cast<int>(k)) == rows[i][k],
              "the load's cells are the reader's");
    }
    const std::vector<std::string_view> fields = editor::SplitWeaponFields(lines[i]);
    for (std::size_t k = 0; k < editor::kWeaponFieldCount; ++k) {
      const std::string_view field = k < fields.size() ? fields[k] : std::string_view();
      Require(rows[i][k] == field, "a line's first five fields make its row");
    }
  }
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<WeaponEntry> rows = ReadInStages(bytes);
  CheckRoundTrip(rows);

  // The same bytes as a table of arbitrary cells, as the add and modify commands can make one.
  FuzzedDataProvider provider(data, size);
  std::vector<WeaponEntry> table;
  while (provider.remaining_bytes() > 0 && table.size() < 64) {
    WeaponEntry& row = table.emplace_back();
    for (std::string& cell : row) cell = provider.ConsumeRandomLengthString(32);
  }
  CheckRoundTrip(table);
  return 0;
}
