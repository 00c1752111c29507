// The driver's reading of a list view on the Qt backend: the control's table view widget, its
// selection model and its rows.
#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <gtest/gtest.h>

#include "tests/support/driver/Driver.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::driver {

namespace {

// Reads a list view's selection and row sizes from the QTableView the helpers find under the
// list's name. ViewOf records a non-fatal failure and returns null when the control is not a table
// view. Each reader then returns its "nothing" value: -1, 0 or false.
QTableView* ViewOf(Window& window, std::string_view list) {
  auto* view = qobject_cast<QTableView*>(runtime::test::WidgetOf(window, list));
  if (view == nullptr) ADD_FAILURE() << "no list view named " << list;
  return view;
}

}  // namespace

int ShownSelectedRow(Window& window, std::string_view list) {
  QTableView* view = ViewOf(window, list);
  // A view without a selection model reports no selection rather than failing.
  if (view == nullptr || view->selectionModel() == nullptr) return -1;
  const QModelIndexList rows = view->selectionModel()->selectedRows();
  // Only fully selected rows count. With several, the first entry of selectedRows wins, which is
  // not always the lowest row.
  return rows.isEmpty() ? -1 : rows.first().row();
}

int ShownRowHeight(Window& window, std::string_view list) {
  QTableView* view = ViewOf(window, list);
  if (view == nullptr) return 0;
  // Uses row 0's actual height when there is a row, otherwise the vertical header's default
  // section size.
  return view->model() != nullptr && view->model()->rowCount() > 0
             ? view->rowHeight(0)
             : view->verticalHeader()->defaultSectionSize();
}

bool ShownFullRowSelection(Window& window, std::string_view list) {
  QTableView* view = ViewOf(window, list);
  // Selecting single items or columns counts as false.
  return view != nullptr && view->selectionBehavior() == QAbstractItemView::SelectRows;
}

bool ShownSingleSelection(Window& window, std::string_view list) {
  QTableView* view = ViewOf(window, list);
  return view != nullptr && view->selectionMode() == QAbstractItemView::SingleSelection;
}

}  // namespace runtime::driver
