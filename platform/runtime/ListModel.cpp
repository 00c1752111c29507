/*
 * Serves a list view's rows from GBK cell bytes held in a ListRows store, with one column per form
 * Column. Cells are decoded only when the view asks for one, while the column titles are decoded
 * once, up front. Each change goes through the model's insert, remove or reset notifications so
 * that attached views stay in step. A row or column outside the table is ignored, not an error.
 */
#include "platform/runtime/internal/ListModel.h"

#include "platform/runtime/internal/Alignment.h"
#include "platform/runtime/internal/GbkText.h"
#include "platform/runtime/internal/ListTable.h"

namespace runtime::internal {

ListModel::ListModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(std::move(columns)),
      rows_(static_cast<int>(columns_.size())) {
  // Titles are decoded once here, so headerData hands back the stored text on every repaint
  // instead of converting it again.
  for (const Column& column : columns_) titles_.push_back(GbkToQString(column.title));
}

// A flat table: only the invisible root has rows and columns, and any valid parent gets 0, which
// keeps views from looking for children.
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
    const std::string_view shown = ShownCellBytes(cell);
    // When the cut leaves the whole cell, it is decoded as it is; otherwise an ellipsis (U+2026)
    // marks that the text goes on.
    if (shown.size() == cell.size()) return GbkToQString(cell);
    return GbkToQString(shown) + QChar(0x2026);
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

std::string_view ListModel::Cell(int row, int column) const {
  if (!Inside(row, column)) return {};
  return rows_.Cell(static_cast<std::size_t>(row), column);
}

void ListModel::SetCell(int row, int column, std::string_view text) {
  if (!Inside(row, column)) return;
  rows_.SetCell(static_cast<std::size_t>(row), column, text);
  const QModelIndex changed = index(row, column);
  emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void ListModel::InsertRow(int at, std::string_view firstCell) {
  at = InsertIndex(at, Rows());
  beginInsertRows(QModelIndex(), at, at);
  // The span carries the first cell only when the list has columns; with none, the row goes in
  // with no cells at all.
  rows_.Insert(static_cast<std::size_t>(at), std::span(&firstCell, columns_.empty() ? 0 : 1));
  endInsertRows();
}

int ListModel::AppendRow() {
  const int at = Rows();
  beginInsertRows(QModelIndex(), at, at);
  // The row starts empty; the returned index is what a caller passes to SetCell to fill it.
  rows_.Insert(rows_.Rows(), {});
  endInsertRows();
  return at;
}

void ListModel::DeleteRow(int row) {
  if (row < 0 || row >= Rows()) return;
  beginRemoveRows(QModelIndex(), row, row);
  rows_.Erase(static_cast<std::size_t>(row));
  endRemoveRows();
}

void ListModel::DeleteAll() {
  // An empty list is left as it is, so views are not reset and do not lose their state for
  // nothing.
  if (rows_.Rows() == 0) return;
  beginResetModel();
  rows_.Clear();
  endResetModel();
}

void ListModel::Replace(std::span<const std::string_view> cells) {
  Replace(RowsFromCells(Columns(), cells));
}

void ListModel::Replace(ListRows&& rows) {
  // The rows are fitted to the column count before beginResetModel, so views are only held in
  // reset for the swap itself.
  ListRows fitted = FitRows(std::move(rows), Columns());
  beginResetModel();
  rows_ = std::move(fitted);
  endResetModel();
}

std::vector<std::string_view> ListModel::AllCells() const {
  return rows_.AllCells();
}

}  // namespace runtime::internal
