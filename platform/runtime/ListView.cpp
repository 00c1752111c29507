// The list view: a report view over ListModel with a single-line border, full-row single
// selection, light grey grid lines along the top of each row and the right of each column, rows as
// high as the font's line and one pixel (as the platform's list view spaces them), headers that
// keep their order and take no clicks but can be resized, no sorting, no in-place editing, and the
// selection drawn only while the list has the focus. A left click anywhere in the list runs
// ListLeftClick after the button is released (a click on empty space clears the selection first);
// a right click selects the row under the cursor (or clears the selection) and runs ListRightClick.
// Keyboard moves of the selection run nothing.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <functional>

#include "platform/runtime/internal/Colours.h"
#include "platform/runtime/internal/Controls.h"
#include "platform/runtime/internal/FormWindow.h"
#include "platform/runtime/internal/ListModel.h"

namespace runtime::internal {

namespace {

// Grid lines are light grey over any background, as a standard list view draws them (Qt's own
// grid takes a shade of the background, which is invisible on black).
const QColor kGridLine(192, 192, 192);

class TableView final : public QTableView {
 public:
  explicit TableView(QWidget* parent)
      : QTableView(parent), rowHeight_(QFontMetrics(font()).height() + 1) {}

  int RowHeight() const { return rowHeight_; }

  std::function<void()> onLeftClick;
  std::function<void()> onRightClick;

  void SelectOnly(int row) {
    if (row < 0 || row >= model()->rowCount()) {
      selectionModel()->clear();
      return;
    }
    selectionModel()->setCurrentIndex(
        model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QTableView::paintEvent(event);
    PaintGrid();
  }

  void mousePressEvent(QMouseEvent* event) override { Press(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { Press(event); }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const Qt::MouseButton button = event->button();
    if (button == Qt::RightButton) {
      event->accept();
    } else {
      QTableView::mouseReleaseEvent(event);
    }
    if (button == Qt::LeftButton && leftPressed_) {
      leftPressed_ = false;
      if (onLeftClick) onLeftClick();
    } else if (button == Qt::RightButton && rightPressed_) {
      rightPressed_ = false;
      if (onRightClick) onRightClick();
    }
  }

 private:
  // A line along the top of every row's slot and the right edge of every column, across the
  // whole list: its empty part below the rows shows the grid too.
  void PaintGrid() {
    QPainter painter(viewport());
    painter.setPen(QPen(kGridLine, 1));
    const int width = viewport()->width();
    const int height = viewport()->height();
    int y = -verticalOffset();
    if (y < 0) y += (-y + rowHeight_ - 1) / rowHeight_ * rowHeight_;  // first row on screen
    for (; y < height; y += rowHeight_) painter.drawLine(0, y, width - 1, y);
    for (int column = 0; column < model()->columnCount(); ++column) {
      if (isColumnHidden(column)) continue;
      const int x = columnViewportPosition(column) + columnWidth(column) - 1;
      if (x >= 0 && x < width) painter.drawLine(x, 0, x, height - 1);
    }
  }

  void Press(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
      setFocus(Qt::MouseFocusReason);
      SelectOnly(index.isValid() ? index.row() : -1);
      rightPressed_ = true;
      event->accept();
      return;
    }
    if (event->button() == Qt::LeftButton) {
      leftPressed_ = true;
      if (!index.isValid()) selectionModel()->clear();
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
      QTableView::mouseDoubleClickEvent(event);
    } else {
      QTableView::mousePressEvent(event);
    }
  }

  int rowHeight_;
  bool leftPressed_ = false;
  bool rightPressed_ = false;
};

class ListViewControl final : public WidgetControl<ListView> {
 public:
  ListViewControl(const ControlContext& context, TableView* view)
      : WidgetControl(context, view),
        view_(view),
        model_(new ListModel(context.spec.columns, view)) {
    view->setModel(model_);
    view->setFrameShape(QFrame::StyledPanel);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false);
    view->setShowGrid(false);  // the view draws its own, see PaintGrid
    view->setWordWrap(false);
    view->setTabKeyNavigation(false);
    view->setDragEnabled(false);
    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(view->RowHeight());
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (std::size_t i = 0; i < context.spec.columns.size(); ++i) {
      view->setColumnWidth(static_cast<int>(i), context.spec.columns[i].width);
    }
    SetColours(view, context.spec.textColor, context.spec.backColor.value_or(kBlack));
    // The column headers keep the standard look (dark text on the button face): the table's own
    // colours are for its cells, and yellow on silver would not be legible.
    QPalette standard = QApplication::style()->standardPalette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::Window,
          QPalette::Button, QPalette::Base}) {
      standard.setColor(role, standard.color(role));  // set, so the table's colours don't reach it
    }
    header->setPalette(standard);
    header->setAutoFillBackground(true);
    // The scroll bars too are standard ones, not yellow on black.
    view->horizontalScrollBar()->setPalette(standard);
    view->verticalScrollBar()->setPalette(standard);
    HideSelectionWhileUnfocused(view);
    FormWindow& window = context.window;
    const Text name = context.spec.name;
    view->onLeftClick = [&window, name] { window.Run(Event::ListLeftClick, name); };
    view->onRightClick = [&window, name] { window.Run(Event::ListRightClick, name); };
  }

  int RowCount() const override { return model_ ? model_->Rows() : 0; }
  int ColumnCount() const override { return model_ ? model_->Columns() : 0; }
  int SelectedRow() const override {
    if (!view_) return -1;
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  void SelectRow(int row) override {
    if (view_) view_->SelectOnly(row);
  }
  Text Cell(int row, int column) const override {
    return model_ ? Text(model_->Cell(row, column)) : Text();
  }
  void SetCell(int row, int column, const Text& text) override {
    if (model_) model_->SetCell(row, column, text);
  }
  void InsertRow(int index, const Text& firstCell) override {
    if (model_) model_->InsertRow(index, firstCell);
  }
  int AppendRow() override { return model_ ? model_->AppendRow() : -1; }
  void DeleteRow(int row) override {
    // The selection goes with its row; no other row becomes selected.
    if (view_ && row == SelectedRow()) view_->selectionModel()->clear();
    if (model_) model_->DeleteRow(row);
  }
  void DeleteAllRows() override {
    if (model_) model_->DeleteAll();
  }
  void ReplaceRows(std::span<const std::string_view> cells) override {
    if (model_) model_->Replace(cells);
  }
  void ReplaceRows(ListRows&& rows) override {
    if (model_) model_->Replace(std::move(rows));
  }
  std::vector<std::string_view> AllCells() const override {
    return model_ ? model_->AllCells() : std::vector<std::string_view>();
  }
  const ListRows& Rows() const override { return model_ ? model_->Storage() : noRows_; }

 private:
  QPointer<TableView> view_;
  QPointer<ListModel> model_;
  ListRows noRows_{0};  // what a list view without its model shows
};

}  // namespace

std::unique_ptr<ControlParts> MakeListView(const ControlContext& context) {
  auto* view = new TableView(context.parent);
  return std::make_unique<ListViewControl>(context, view);
}

}  // namespace runtime::internal
