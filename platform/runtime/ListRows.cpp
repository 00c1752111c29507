/*
 * Keeps a table's rows as length-prefixed cells in one growable byte block, plus a vector of
 * offsets where each row starts. Appends write straight into space from Block::Extend; edits write
 * a whole new copy of the row at the block's end and repoint its offset. Bytes no offset reaches
 * are counted in unused_, and CompactIfWasteful copies the live rows into a fresh block. Every
 * read decodes lengths from a row's start, so reaching a cell costs one length step per earlier
 * cell.
 */
#include "platform/runtime/ListRows.h"

#include <algorithm>
#include <cstring>

namespace runtime {

namespace {

// Writes a length at `out` and returns the place after it.
char* PutLength(char* out, std::size_t length) {
  // Base-128, low 7 bits first, high bit set on every byte but the last: 300 is written as 0xAC
  // then 0x02.
  while (length >= 0x80) {
    *out++ = static_cast<char>(0x80 | (length & 0x7F));
    length >>= 7;
  }
  *out++ = static_cast<char>(length);
  return out;
}

void PutLength(std::string& out, std::size_t length) {
  // Ten bytes hold any 64-bit length, at 7 bits per byte.
  char bytes[10];
  out.append(bytes, static_cast<std::size_t>(PutLength(bytes, length) - bytes));
}

// Reads a length at `at` and moves `at` past it.
std::size_t TakeLength(std::string_view bytes, std::size_t& at) {
  std::size_t length = 0;
  int shift = 0;
  // Stops at the first byte with a clear high bit, or at the end of `bytes`.
  while (at < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
    shift += 7;
  }
  return length;
}

std::size_t LengthSize(std::size_t length) {
  std::size_t size = 1;
  while (length >= 0x80) {
    length >>= 7;
    ++size;
  }
  return size;
}

std::size_t StoredSize(std::span<const std::string_view> cells) {
  std::size_t size = 0;
  for (std::string_view cell : cells) {
    // Each cell costs its bytes plus its length's bytes, one for lengths under 128.
    size += cell.size() + (cell.size() < 0x80 ? 1 : LengthSize(cell.size()));
  }
  return size;
}

// Copies `count` bytes: short cells (most of a typical list's) by a few fixed-size moves that
// may overlap, instead of a library call each.
char* CopyCell(const char* from, std::size_t count, char* to) {
  // Both halves are read before either is written; for 12 bytes, bytes 0–7 and 4–11 overlap at 4–7
  // with the same values.
  if (count >= 4 && count <= 16) {
    const std::size_t half = count >= 8 ? 8 : 4;
    char head[8];
    char tail[8];
    std::memcpy(head, from, half);
    std::memcpy(tail, from + count - half, half);
    std::memcpy(to, head, half);
    std::memcpy(to + count - half, tail, half);
  } else if (count > 0 && count < 4) {
    // Reaches every byte for counts 1 to 3: indexes 0,0,0 for one, 0,1,1 for two, 0,1,2 for three.
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  } else if (count > 0) {
    std::memcpy(to, from, count);
  }
  return to + count;
}

}  // namespace

void ListRows::Block::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  // Bytes are left uninitialised; only the first size_ are copied over.
  auto grown = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
  data_ = std::move(grown);
  capacity_ = capacity;
}

char* ListRows::Block::Extend(std::size_t count) {
  // Growing to at least double the capacity keeps repeated appends amortised linear.
  if (count > capacity_ - size_) Reserve(std::max(size_ + count, capacity_ * 2));
  char* const at = data_.get() + size_;
  size_ += count;
  return at;
}

void ListRows::Block::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  char* const at = Extend(bytes.size());
  std::memcpy(at, bytes.data(), bytes.size());
}

void ListRows::Block::Release() {
  data_.reset();
  size_ = 0;
  capacity_ = 0;
}

// A negative count becomes zero columns, whose rows store no bytes.
ListRows::ListRows(int columns) : columns_(static_cast<std::size_t>(std::max(columns, 0))) {}

void ListRows::ReserveCellBytes(std::size_t cellBytes) {
  block_.Reserve(block_.size() + cellBytes);
}

void ListRows::Append(std::span<const std::string_view> cells) {
  // Cells past the columns are ignored here.
  const std::span<const std::string_view> used = cells.first(std::min(cells.size(), columns_));
  // Sized in one pass: cells under 128 bytes (nearly all) take one length byte each, and a
  // missing cell is an empty one.
  std::size_t bytes = 0;
  std::size_t any = 0;
  for (const std::string_view cell : used) {
    bytes += cell.size();
    // The OR is at least every size, so any < 128 proves each cell takes one length byte.
    any |= cell.size();
  }
  const std::size_t stored =
      any < 0x80 ? bytes + columns_ : StoredSize(used) + (columns_ - used.size());
  const std::size_t start = block_.size();
  // Written through a pointer: this runs once per line of a file that may have millions.
  char* out = block_.Extend(stored);
  for (const std::string_view cell : used) {
    if (cell.size() < 0x80) {
      *out++ = static_cast<char>(cell.size());
    } else {
      out = PutLength(out, cell.size());
    }
    out = CopyCell(cell.data(), cell.size(), out);
  }
  // One zero length byte for each missing cell.
  for (std::size_t k = used.size(); k < columns_; ++k) *out++ = 0;
  rows_.push_back(start);
}

std::string_view ListRows::RowBytes(std::size_t row) const {
  const std::string_view rest = std::string_view(block_).substr(rows_[row]);
  std::size_t at = 0;
  // TakeLength moves `at` past the length and the sum skips the cell, so `at` ends past the row.
  for (std::size_t k = 0; k < columns_; ++k) at += TakeLength(rest, at);
  return rest.substr(0, at);
}

std::string_view ListRows::Cell(std::size_t row, int column) const {
  if (row >= rows_.size() || column < 0 || static_cast<std::size_t>(column) >= columns_) return {};
  const std::string_view rest = std::string_view(block_).substr(rows_[row]);
  std::size_t at = 0;
  for (int k = 0; k < column; ++k) at += TakeLength(rest, at);
  const std::size_t length = TakeLength(rest, at);
  // A column out of range or a row past the end yields the empty view.
  return rest.substr(at, length);
}

void ListRows::CellsOf(std::size_t row, std::span<std::string_view> cells) const {
  const std::size_t count = std::min(cells.size(), columns_);
  if (row >= rows_.size()) {
    std::fill(cells.begin(), cells.end(), std::string_view());
    return;
  }
  const std::string_view block(block_);
  std::size_t at = rows_[row];
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t length = TakeLength(block, at);
    cells[k] = block.substr(at, length);
    at += length;
  }
  // Slots past the columns get the empty view.
  std::fill(cells.begin() + static_cast<std::ptrdiff_t>(count), cells.end(), std::string_view());
}

std::vector<std::string_view> ListRows::AllCells() const {
  std::vector<std::string_view> cells(rows_.size() * columns_);
  const std::string_view block(block_);
  std::string_view* out = cells.data();
  for (const std::size_t start : rows_) {
    std::size_t at = start;
    for (std::size_t k = 0; k < columns_; ++k) {
      const std::size_t length = TakeLength(block, at);
      *out++ = block.substr(at, length);
      at += length;
    }
  }
  return cells;
}

std::size_t ListRows::Store(std::span<const std::string_view> cells) {
  // Made apart first: the cells may point into the block, which moves as it grows.
  std::string stored;
  for (std::size_t k = 0; k < columns_; ++k) {
    // Missing cells are stored empty; cells past the columns are dropped.
    const std::string_view cell = k < cells.size() ? cells[k] : std::string_view();
    PutLength(stored, cell.size());
    stored.append(cell);
  }
  const std::size_t start = block_.size();
  block_.Append(stored);
  return start;
}

void ListRows::SetCell(std::size_t row, int column, std::string_view text) {
  if (row >= rows_.size() || column < 0 || static_cast<std::size_t>(column) >= columns_) return;
  std::vector<std::string_view> cells(columns_);
  for (std::size_t k = 0; k < columns_; ++k) cells[k] = Cell(row, static_cast<int>(k));
  cells[static_cast<std::size_t>(column)] = text;
  const std::size_t start = Store(cells);
  // Counted before rows_[row] changes, so RowBytes still measures the old copy.
  unused_ += RowBytes(row).size();
  rows_[row] = start;
  CompactIfWasteful();
}

void ListRows::Insert(std::size_t at, std::span<const std::string_view> cells) {
  // A position past the end appends.
  at = std::min(at, rows_.size());
  const std::size_t start = Store(cells);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), start);
}

void ListRows::Erase(std::size_t row) {
  if (row >= rows_.size()) return;
  // Measured before the offset leaves the table, which is the only way to reach its bytes.
  unused_ += RowBytes(row).size();
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  CompactIfWasteful();
}

void ListRows::Clear() {
  rows_.clear();
  // Frees the table's memory too, not just its size.
  rows_.shrink_to_fit();
  block_.Release();
  unused_ = 0;
}

void ListRows::CompactIfWasteful() {
  // Needs both: more than half the block unused and at least 4096 bytes unused; 4000 of 6000 is
  // left as is.
  if (unused_ <= block_.size() / 2 || unused_ < 4096) return;
  Block compact;
  compact.Reserve(block_.size() - unused_);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const std::string_view stored = RowBytes(row);
    // Rows are laid out in table order, each one contiguous, in a block sized to the live bytes.
    rows_[row] = compact.size();
    compact.Append(stored);
  }
  block_ = std::move(compact);
  unused_ = 0;
}

std::size_t ListRows::MemoryBytes() const {
  // Capacities, so reserved but unwritten space counts too.
  return block_.capacity() + rows_.capacity() * sizeof(std::size_t);
}

}  // namespace runtime
