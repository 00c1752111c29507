#pragma once
// The list view's model: the rows are a ListRows (their cells' bytes in one block) and no QString
// exists until a cell is painted; a painted cell gives at most the start of a long text
// (ListTable.h has the table's rules). Reads
// outside the table give the empty text and writes outside it change nothing.

#include <QAbstractTableModel>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Forms.h"
#include "platform/runtime/ListRows.h"

namespace runtime::internal {

class ListModel final : public QAbstractTableModel {
 public:
  ListModel(std::vector<Column> columns, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int Rows() const { return static_cast<int>(rows_.Rows()); }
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
  // Rows built apart, taken whole; rows of another column count are fitted cell by cell.
  void Replace(ListRows&& rows);
  // Every cell, row after row, in one pass over the block; valid until the table next changes.
  std::vector<std::string_view> AllCells() const;
  const ListRows& Storage() const { return rows_; }

 private:
  bool Inside(int row, int column) const;

  std::vector<Column> columns_;
  std::vector<QString> titles_;
  ListRows rows_;
};

}  // namespace runtime::internal
