// The list view: the system's SysListView32 in report view as a virtual list (LVS_OWNERDATA) over
// the runtime's own rows (ListRows), so that a table of millions of rows is there at once and a
// cell is turned into UTF-16 only when it is painted (at most its start, ListTable.h). A
// single-line border (flat silver in the silver look), full-row single selection, grid lines, no
// sorting, no in-place editing, headers that take no clicks and keep their order but can be
// resized, the selection shown only while the list has the focus, and the form's text and
// background colours. A left click anywhere in the list runs ListLeftClick after the button is
// released (a click on empty space clears the selection first); a right click selects the row
// under the cursor (or clears the selection) and runs ListRightClick. Keyboard moves of the
// selection run nothing.
#include <algorithm>

#include "platform/runtime/internal/ListTable.h"
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/GbkText.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

namespace runtime::internal {

namespace {

int ColumnFormat(Align align) {
  switch (align) {
    case Align::Left:
      return LVCFMT_LEFT;
    case Align::Center:
      return LVCFMT_CENTER;
    case Align::Right:
      return LVCFMT_RIGHT;
  }
  return LVCFMT_LEFT;
}

class ListViewControl final : public WindowControl<ListView> {
 public:
  ListViewControl(const ControlContext& context, HWND list)
      : WindowControl(context, list),
        form_(context.window),
        rows_(static_cast<int>(context.spec.columns.size())) {
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    int index = 0;
    for (const Column& column : context.spec.columns) {
      std::wstring title = GbkToWide(column.title);
      LVCOLUMNW spec{};
      spec.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
      spec.fmt = ColumnFormat(column.align);
      spec.cx = column.width;
      spec.pszText = title.data();
      spec.iSubItem = index;
      SendMessageW(list, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&spec));
      ++index;
    }
    const COLORREF text =
        context.spec.textColor ? ColourOf(*context.spec.textColor) : GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF background = ColourOf(context.spec.backColor.value_or(kBlack));
    ListView_SetTextColor(list, text);
    ListView_SetTextBkColor(list, background);
    ListView_SetBkColor(list, background);
  }

  int RowCount() const override { return static_cast<int>(rows_.Rows()); }
  int ColumnCount() const override { return rows_.Columns(); }
  int SelectedRow() const override {
    if (window() == nullptr) return -1;
    return ListView_GetNextItem(window(), -1, LVNI_SELECTED);
  }
  void SelectRow(int row) override { SelectOnly(row); }
  Text Cell(int row, int column) const override {
    if (!Inside(row, column)) return {};
    return Text(rows_.Cell(static_cast<std::size_t>(row), column));
  }
  void SetCell(int row, int column, const Text& text) override {
    if (!Inside(row, column)) return;
    rows_.SetCell(static_cast<std::size_t>(row), column, text);
    if (window() != nullptr) ListView_RedrawItems(window(), row, row);
  }
  void InsertRow(int index, const Text& firstCell) override {
    const int selected = SelectedRow();
    const int at = InsertIndex(index, RowCount());
    const std::string_view first = firstCell;
    rows_.Insert(static_cast<std::size_t>(at), std::span(&first, rows_.Columns() > 0 ? 1 : 0));
    Refresh(SelectionAfterInsert(selected, at));
  }
  int AppendRow() override {
    const int selected = SelectedRow();
    rows_.Insert(rows_.Rows(), {});
    Refresh(selected);
    return RowCount() - 1;
  }
  void DeleteRow(int row) override {
    if (row < 0 || row >= RowCount()) return;
    const int selected = SelectedRow();
    rows_.Erase(static_cast<std::size_t>(row));
    Refresh(SelectionAfterDelete(selected, row));
  }
  void DeleteAllRows() override {
    rows_.Clear();
    Refresh(-1);
  }
  void ReplaceRows(std::span<const std::string_view> cells) override {
    ReplaceRows(RowsFromCells(rows_.Columns(), cells));
  }
  void ReplaceRows(ListRows&& rows) override {
    rows_ = FitRows(std::move(rows), rows_.Columns());
    Refresh(-1);
  }
  std::vector<std::string_view> AllCells() const override { return rows_.AllCells(); }
  const ListRows& Rows() const override { return rows_; }

  LRESULT OnNotify(const NMHDR& header) override {
    switch (header.code) {
      case LVN_GETDISPINFOW:
        Describe(reinterpret_cast<const NMLVDISPINFOW&>(header).item);
        return 0;
      case LVN_ODFINDITEMW:
        return -1;  // no type-ahead search
      case NM_CLICK:
        if (RowUnderCursor() < 0) SelectOnly(-1);
        form_.Run(Event::ListLeftClick, Name());
        return 0;
      case NM_RCLICK:
        SelectOnly(RowUnderCursor());
        form_.Run(Event::ListRightClick, Name());
        return 0;
      default:
        return 0;
    }
  }

  void ApplySilver() override {
    if (window() != nullptr) RedrawWindow(window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  }

  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT result = Call(message, wParam, lParam);
    if (message == WM_NCPAINT && TheWin32Loop().Silver() && window() != nullptr) {
      PaintSilverFrame(window());
    }
    return result;
  }

 private:
  bool Inside(int row, int column) const {
    return row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount();
  }

  // The list shows the rows' new count, with `selected` as the only selected row (-1: none).
  // The view, its scroll bar and frame are drawn with the next paint, not while the count
  // changes: the list view draws its new scroll bar at once, which on some systems costs as much
  // as repainting the whole list inside the load, and the list view's own WM_SETREDRAW does not
  // stop that. The default window procedure's WM_SETREDRAW takes the view off the screen for the
  // change without moving the focus; a view hidden by its own style stays as it is.
  void Refresh(int selected) {
    if (window() == nullptr) return;
    const bool shown = (GetWindowLongPtrW(window(), GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown) DefWindowProcW(window(), WM_SETREDRAW, FALSE, 0);
    ListView_SetItemCountEx(window(), RowCount(), LVSICF_NOSCROLL);
    SelectOnly(selected);
    if (shown) DefWindowProcW(window(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
  }

  void SelectOnly(int row) {
    if (window() == nullptr) return;
    // Only the rows that hold the state are cleared: clearing "every row" (-1) visits each row
    // of a virtual list on some systems, which a table of millions of rows pays for every load.
    // Looking for a selected row scans the rows too, so it is skipped when the list says it has
    // none (its count is kept, not counted).
    for (const UINT state : {LVNI_SELECTED, LVNI_FOCUSED}) {
      if (state == LVNI_SELECTED && ListView_GetSelectedCount(window()) == 0) continue;
      for (int held = ListView_GetNextItem(window(), -1, state); held >= 0 && held != row;
           held = ListView_GetNextItem(window(), -1, state)) {
        ListView_SetItemState(window(), held, 0, LVIS_SELECTED | LVIS_FOCUSED);
        if (ListView_GetNextItem(window(), -1, state) == held) break;  // a row it cannot clear
      }
    }
    if (row >= 0 && row < RowCount()) {
      ListView_SetItemState(window(), row, LVIS_SELECTED | LVIS_FOCUSED,
                            LVIS_SELECTED | LVIS_FOCUSED);
    }
  }

  // The row under the cursor at the last message (the button's release), -1 for none.
  int RowUnderCursor() const {
    if (window() == nullptr) return -1;
    const DWORD position = GetMessagePos();
    LVHITTESTINFO hit{};
    hit.pt = POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ScreenToClient(window(), &hit.pt);
    const int row = ListView_SubItemHitTest(window(), &hit);
    return row >= 0 && row < RowCount() ? row : -1;
  }

  // A cell's display text, as much as the list asks for; a cut cell ends in "…".
  void Describe(const LVITEMW& item) {
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    item.pszText[0] = L'\0';
    if (!Inside(item.iItem, item.iSubItem)) return;
    const std::string_view cell = rows_.Cell(static_cast<std::size_t>(item.iItem), item.iSubItem);
    const std::string_view shown = ShownCellBytes(cell);
    shown_ = GbkToWide(shown);
    if (shown.size() < cell.size()) shown_.push_back(L'\u2026');
    const std::size_t count =
        std::min(shown_.size(), static_cast<std::size_t>(item.cchTextMax) - 1);
    shown_.copy(item.pszText, count);
    item.pszText[count] = L'\0';
  }

  FormWindow& form_;
  ListRows rows_;
  std::wstring shown_;  // the last cell described, kept to save allocations
};

}  // namespace

std::unique_ptr<ControlParts> MakeListView(const ControlContext& context) {
  const DWORD style =
      LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDATA | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
  HWND list = MakeChildWindow(context, WC_LISTVIEWW, style, 0);
  if (list == nullptr) return nullptr;
  return std::make_unique<ListViewControl>(context, list);
}

}  // namespace runtime::internal
