#include "platform/runtime/internal/ListModel.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/internal/Alignment.h"
#include "platform/runtime/internal/GbkText.h"

namespace runtime::internal {

namespace {

// Writes a length at `out` and returns the place after it.
char* PutLength(char* out, std::size_t length) {
  while (length >= 0x80) {
    *out++ = static_cast<char>(0x80 | (length & 0x7F));
    length >>= 7;
  }
  *out++ = static_cast<char>(length);
  return out;
}

void PutLength(std::string& out, std::size_t length) {
  char bytes[10];
  out.append(bytes, static_cast<std::size_t>(PutLength(bytes, length) - bytes));
}

// Reads a length at `at` and moves `at` past it.
std::size_t TakeLength(std::string_view bytes, std::size_t& at) {
  std::size_t length = 0;
  int shift = 0;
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
    size += cell.size() + (cell.size() < 0x80 ? 1 : LengthSize(cell.size()));
  }
  return size;
}

// Copies `count` bytes: short cells (most of a typical list's) by a few fixed-size moves that
// may overlap, instead of a library call each.
char* CopyCell(const char* from, std::size_t count, char* to) {
  if (count >= 4 && count <= 16) {
    const std::size_t half = count >= 8 ? 8 : 4;
    char head[8];
    char tail[8];
    std::memcpy(head, from, half);
    std::memcpy(tail, from + count - half, half);
    std::memcpy(to, head, half);
    std::memcpy(to + count - half, tail, half);
  } else if (count > 0 && count < 4) {
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  } else if (count > 0) {
    std::memcpy(to, from, count);
  }
  return to + count;
}

// The start of `text` that fits in `limit` bytes without cutting a double-byte character (a byte
// 0x80-0xFF and the byte after it).
std::string_view WholeCharactersWithin(std::string_view text, std::size_t limit) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t next = static_cast<unsigned char>(text[at]) >= 0x80 ? at + 2 : at + 1;
    if (next > limit) break;
    at = std::min(next, text.size());
  }
  return text.substr(0, at);
}

}  // namespace

ListModel::ListModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {
  for (const Column& column : columns_) titles_.push_back(GbkToQString(column.title));
}

int ListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Rows();
}

int ListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Columns();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !Inside(index.row(), index.column())) return {};
  if (role == Qt::DisplayRole) {
    // A cell shows one line of a column's width: laying out megabytes of it would only freeze
    // the table to show its start.
    const std::string_view cell = Cell(index.row(), index.column());
    if (cell.size() <= kShownBytes) return GbkToQString(cell);
    return GbkToQString(WholeCharactersWithin(cell, kShownBytes)) + QChar(0x2026);
  }
  if (role == Qt::TextAlignmentRole) {
    const Qt::Alignment align =
        HorizontalAlignment(columns_[static_cast<std::size_t>(index.column())].align) |
        Qt::AlignVCenter;
    return QVariant::fromValue(align);
  }
  return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= Columns()) return {};
  const auto column = static_cast<std::size_t>(section);
  if (role == Qt::DisplayRole) return titles_[column];
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(HorizontalAlignment(columns_[column].align) | Qt::AlignVCenter);
  }
  return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool ListModel::Inside(int row, int column) const {
  return row >= 0 && row < Rows() && column >= 0 && column < Columns();
}

std::string_view ListModel::RowBytes(std::size_t row) const {
  const std::string_view rest = std::string_view(block_).substr(rows_[row]);
  std::size_t at = 0;
  for (std::size_t k = 0; k < columns_.size(); ++k) at += TakeLength(rest, at);
  return rest.substr(0, at);
}

std::size_t ListModel::AppendStored(std::span<const std::string_view> cells) {
  const std::size_t start = block_.size();
  for (std::string_view cell : cells) {
    PutLength(block_, cell.size());
    block_.append(cell);
  }
  return start;
}

void ListModel::Forget(std::size_t row) {
  unused_ += RowBytes(row).size();
}

void ListModel::CompactIfWasteful() {
  if (unused_ <= block_.size() / 2 || unused_ < 4096) return;
  std::string compact;
  compact.reserve(block_.size() - unused_);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const std::string_view stored = RowBytes(row);
    rows_[row] = compact.size();
    compact.append(stored);
  }
  block_ = std::move(compact);
  unused_ = 0;
}

std::string_view ListModel::Cell(int row, int column) const {
  if (!Inside(row, column)) return {};
  const std::string_view rest =
      std::string_view(block_).substr(rows_[static_cast<std::size_t>(row)]);
  std::size_t at = 0;
  for (int k = 0; k < column; ++k) at += TakeLength(rest, at);
  const std::size_t length = TakeLength(rest, at);
  return rest.substr(at, length);
}

void ListModel::SetCell(int row, int column, std::string_view text) {
  if (!Inside(row, column)) return;
  const auto at = static_cast<std::size_t>(row);
  std::vector<std::string_view> cells(columns_.size());
  for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = Cell(row, static_cast<int>(k));
  cells[static_cast<std::size_t>(column)] = text;
  // The new row is made apart first: `text` and the other cells may point into the block,
  // which moves as it grows.
  std::string stored;
  stored.reserve(StoredSize(cells));
  for (std::string_view cell : cells) {
    PutLength(stored, cell.size());
    stored.append(cell);
  }
  Forget(at);
  rows_[at] = block_.size();
  block_.append(stored);
  CompactIfWasteful();
  const QModelIndex changed = index(row, column);
  emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void ListModel::InsertRow(int at, std::string_view firstCell) {
  at = std::clamp(at, 0, Rows());
  std::vector<std::string_view> cells(columns_.size());
  // A copy: the first cell may point into the block, which moves as it grows.
  const std::string first(firstCell);
  if (!cells.empty()) cells[0] = first;
  beginInsertRows(QModelIndex(), at, at);
  const std::size_t start = AppendStored(cells);
  rows_.insert(rows_.begin() + at, start);
  endInsertRows();
}

int ListModel::AppendRow() {
  const int at = Rows();
  const std::vector<std::string_view> cells(columns_.size());
  beginInsertRows(QModelIndex(), at, at);
  rows_.push_back(AppendStored(cells));
  endInsertRows();
  return at;
}

void ListModel::DeleteRow(int row) {
  if (row < 0 || row >= Rows()) return;
  beginRemoveRows(QModelIndex(), row, row);
  Forget(static_cast<std::size_t>(row));
  rows_.erase(rows_.begin() + row);
  CompactIfWasteful();
  endRemoveRows();
}

void ListModel::DeleteAll() {
  if (rows_.empty()) return;
  beginResetModel();
  rows_.clear();
  rows_.shrink_to_fit();
  block_.clear();
  block_.shrink_to_fit();
  unused_ = 0;
  endResetModel();
}

void ListModel::Replace(std::span<const std::string_view> cells) {
  const std::size_t width = columns_.size();
  beginResetModel();
  std::string block;
  std::vector<std::size_t> rows;
  if (width > 0) {
    const std::size_t count = (cells.size() + width - 1) / width;
    // A short last row's missing cells are empty: one length byte each.
    block.resize(StoredSize(cells) + (count * width - cells.size()));
    rows.resize(count);
    // Written through a pointer into a block of the final size: this runs once per cell of a
    // file that may have millions of lines.
    char* const first = block.data();
    char* out = first;
    for (std::size_t i = 0; i < count; ++i) {
      rows[i] = static_cast<std::size_t>(out - first);
      for (std::size_t k = 0; k < width; ++k) {
        const std::size_t at = i * width + k;
        const std::string_view cell = at < cells.size() ? cells[at] : std::string_view();
        if (cell.size() < 0x80) {
          *out++ = static_cast<char>(cell.size());
        } else {
          out = PutLength(out, cell.size());
        }
        out = CopyCell(cell.data(), cell.size(), out);
      }
    }
  }
  // Built apart: the cells may point into the old block.
  block_ = std::move(block);
  rows_ = std::move(rows);
  unused_ = 0;
  endResetModel();
}

std::vector<std::string_view> ListModel::AllCells() const {
  std::vector<std::string_view> cells(rows_.size() * columns_.size());
  const std::string_view block(block_);
  std::string_view* out = cells.data();
  for (const std::size_t start : rows_) {
    std::size_t at = start;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
      const std::size_t length = TakeLength(block, at);
      *out++ = block.substr(at, length);
      at += length;
    }
  }
  return cells;
}

std::size_t ListModel::MemoryBytes() const {
  return block_.capacity() + rows_.capacity() * sizeof(std::size_t);
}

}  // namespace runtime::internal
