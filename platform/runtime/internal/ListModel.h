#pragma once
// The list view's rows, near their bytes: one block holds every row's cells, each cell preceded
// by its length (a base-128 varint), and a table of offsets says where each row starts. A row
// that changes is written anew at the block's end; the block is compacted once more than half of
// it is rows no longer in the table. No QString exists until a cell is painted, and a painted
// cell gives at most the start of a long text. Cells are exact bytes; reads outside the table
// give the empty text and writes outside it change nothing.

#include <QAbstractTableModel>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Forms.h"

namespace runtime::internal {

class ListModel final : public QAbstractTableModel {
 public:
  // Bytes of a cell that its display text shows at most; a longer cell shows its start and "…".
  static constexpr std::size_t kShownBytes = 512;

  ListModel(std::vector<Column> columns, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int Rows() const { return static_cast<int>(rows_.size()); }
  int Columns() const { return static_cast<int>(columns_.size()); }
  // Valid until the table next changes.
  std::string_view Cell(int row, int column) const;
  void SetCell(int row, int column, std::string_view text);
  void InsertRow(int index, std::string_view firstCell);
  int AppendRow();
  void DeleteRow(int row);
  void DeleteAll();
  // `cells` holds Columns() texts per row, row after row; a short last row gets empty cells.
  void Replace(std::span<const std::string_view> cells);
  // Every cell, row after row, in one pass over the block; valid until the table next changes.
  std::vector<std::string_view> AllCells() const;
  // Bytes held by the rows (the block and the row table), for the load measurement.
  std::size_t MemoryBytes() const;

 private:
  bool Inside(int row, int column) const;
  // The stored bytes of `row`: its cells with their lengths.
  std::string_view RowBytes(std::size_t row) const;
  // Writes a row of `cells` at the block's end and returns where it starts.
  std::size_t AppendStored(std::span<const std::string_view> cells);
  void Forget(std::size_t row);  // counts the row's bytes as no longer used
  void CompactIfWasteful();

  std::vector<Column> columns_;
  std::vector<QString> titles_;
  std::string block_;
  std::vector<std::size_t> rows_;  // where each row starts in block_
  std::size_t unused_{0};          // bytes of block_ that no row refers to
};

}  // namespace runtime::internal
