/*
 * Describes the main window as data for the runtime: its frame and caption, every control with
 * place and colours, the weapon table's popup menu, and the handler each event calls. The field
 * table supplies the table's columns and each field's label and input box, so the fields are laid
 * out from one list. MainWindowForm puts these pieces together. The runtime builds the window from
 * the spec and dispatches events through the bindings, with the created event running the initial
 * set-up. The caller may supply only the close button's handler.
 */
#include "editor/MainWindowForm.h"

#include <string>
#include <utility>
#include <vector>

#include "editor/AddCommand.h"
#include "editor/AlwaysOnTop.h"
#include "editor/DeleteAll.h"
#include "editor/DeleteSelected.h"
#include "editor/ExportCommand.h"
#include "editor/HelpText.h"
#include "editor/InitialSetUp.h"
#include "editor/LoadCommand.h"
#include "editor/MainWindowNames.h"
#include "editor/ModifyCommand.h"
#include "editor/RowPick.h"
#include "editor/WeaponFields.h"

namespace editor {

namespace {

using runtime::Align;
using runtime::ControlKind;
using runtime::ControlSpec;
using runtime::Event;
using runtime::InputKind;
using runtime::kBlack;
using runtime::Rgb;
using runtime::Text;

// Colours by use: red for the group titles and the status caption, and white, yellow and green for
// the waiting, busy and success texts. Yellow is also the table's text, and orange is the on-top
// box.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kHelpGrey{96, 96, 96};

// The weapon table's columns, one per field, from the field table.
std::vector<runtime::Column> WeaponColumns() {
  // Columns follow field order, so column k holds field k; the add, modify and pick commands match
  // box k to cell k by that index.
  std::vector<runtime::Column> columns;
  for (const WeaponFieldFacts& field : WeaponFields()) {
    columns.push_back({Text(field.columnTitle), field.columnWidth, field.columnAlign});
  }
  return columns;
}

// Panels 2 and 4 would hold a maker's name and a contact number; the tool names neither.
std::vector<runtime::Panel> StatusPanels() {
  // Each pair is a panel's width in pixels and its text; the last panel tells the user the table
  // has a right-click menu.
  return {
      {60, "软件制作："}, {40, ""},           {50, "联系QQ："},
      {60, ""},           {60, "软件说明："}, {150, "软件支持右键操作!"},
  };
}

// Each field's label and input box in `分组框1`, from the field table: the label's text and the
// box's text in the field's colour.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
void AddFieldControls(std::vector<ControlSpec>& controls) {
  // With labels 56 wide, a label at left 16 ends at 72 and its box starts at 88, a 16-pixel gap.
  // The second column puts labels at 200 and boxes at 272, ending at 362 inside the 382-wide
  // group.
  constexpr int kLabelWidth = 56;
  constexpr int kBoxWidth = 90;
  constexpr int kHeight = 24;
  for (const WeaponFieldFacts& field : WeaponFields()) {
    // clang-format off
    controls.push_back({.name = Text(field.label), .kind = ControlKind::Label, .parent = Text(kParameterGroup), .left = field.labelPlace.left, .top = field.labelPlace.top, .width = kLabelWidth, .height = kHeight, .text = Text(field.labelText), .textColor = field.colour, .align = Align::Left});
    // The box's input kind is Integer for the four number fields and Normal for the weapon name.
    controls.push_back({.name = Text(field.box), .kind = ControlKind::EditBox, .parent = Text(kParameterGroup), .left = field.boxPlace.left, .top = field.boxPlace.top, .width = kBoxWidth, .height = kHeight, .textColor = field.colour, .backColor = kBlack, .input = field.input});
    // clang-format on
  }
}

// One row per control: name, kind, parent, place, size, text, colours, settings; the labels and
// input boxes of the fields come from the field table. A row names only the settings that differ
// from a control's defaults (the warning about the members it leaves out is off for the table):
// edit boxes centre their text and have a sunken border unless it says otherwise.
std::vector<ControlSpec> Controls() {
  // Children name their group by these same texts. The three status boxes share the place (70,
  // 123) and the size 74 by 24, and SetOperationStatus shows one of them at a time.
  const Text group1(kParameterGroup);
  // The text buffer is a hidden rich edit that the load command passes the file's text through
  // before the table is rebuilt.
  const Text group2(kHelpGroup);
  // clang-format off
  std::vector<ControlSpec> controls = {
    {.name = group1, .kind = ControlKind::GroupBox, .left = 0, .top = 2, .width = 382, .height = 120, .text = "蛇牙参数", .textColor = kRed, .backColor = kBlack, .align = Align::Left},
  };
  // clang-format on
  AddFieldControls(controls);
  // clang-format off
  controls.insert(controls.end(), {
    {.name = Text(kAddButton), .kind = ControlKind::PushButton, .parent = group1, .left = 184, .top = 90, .width = 60, .height = 24, .text = "添加武器"},
    {.name = Text(kModifyButton), .kind = ControlKind::PushButton, .parent = group1, .left = 250, .top = 90, .width = 60, .height = 24, .text = "修改武器"},
    {.name = Text(kExportButton), .kind = ControlKind::PushButton, .parent = group1, .left = 317, .top = 90, .width = 60, .height = 24, .text = "导出文本"},
    {.name = Text(kTextBuffer), .kind = ControlKind::RichEdit, .parent = group1, .left = 8, .top = 38, .width = 24, .height = 24, .multiline = true, .visible = false},
    {.name = "编辑框6", .kind = ControlKind::EditBox, .left = 1, .top = 123, .width = 64, .height = 24, .text = "操作状态：", .textColor = kRed, .backColor = kBlack, .input = InputKind::ReadOnly},
    {.name = Text(kWaitingStatus), .kind = ControlKind::EditBox, .left = 70, .top = 123, .width = 74, .height = 24, .text = "等待操作...", .textColor = kWhite, .backColor = kBlack, .input = InputKind::ReadOnly},
    {.name = Text(kBusyStatus), .kind = ControlKind::EditBox, .left = 70, .top = 123, .width = 74, .height = 24, .text = "正在操作...", .textColor = kYellow, .backColor = kBlack, .input = InputKind::ReadOnly},
    {.name = Text(kSuccessStatus), .kind = ControlKind::EditBox, .left = 70, .top = 123, .width = 74, .height = 24, .text = "操作成功...", .textColor = kGreen, .backColor = kBlack, .input = InputKind::ReadOnly},
    {.name = Text(kOnTopBox), .kind = ControlKind::CheckBox, .left = 149, .top = 124, .width = 44, .height = 24, .text = "置顶", .textColor = kOrange, .backColor = kBlack, .align = Align::Left, .checked = true},
    {.name = Text(kOpenButton), .kind = ControlKind::PushButton, .left = 196, .top = 123, .width = 92, .height = 24, .text = "打开文本"},
    {.name = Text(kCloseButton), .kind = ControlKind::PushButton, .left = 290, .top = 123, .width = 92, .height = 24, .text = "关闭软件"},
    {.name = Text(kWeaponTable), .kind = ControlKind::ListView, .left = 0, .top = 147, .width = 384, .height = 150, .textColor = kYellow, .backColor = kBlack, .columns = WeaponColumns()},
    {.name = group2, .kind = ControlKind::GroupBox, .left = 1, .top = 297, .width = 382, .height = 113, .text = "帮助说明", .textColor = kRed, .backColor = kBlack, .align = Align::Left},
    {.name = "编辑框7", .kind = ControlKind::EditBox, .parent = group2, .left = 7, .top = 14, .width = 368, .height = 96, .text = std::string(HelpText()), .textColor = kHelpGrey, .backColor = kBlack, .align = Align::Left, .multiline = true, .border = false, .disabled = true},
    {.name = "状态条1", .kind = ControlKind::StatusBar, .left = 0, .top = 411, .width = 383, .height = 20, .panels = StatusPanels()},
    {.name = Text(kFileDialog), .kind = ControlKind::FileDialog, .text = "*.txt"},
  });
  // clang-format on
  return controls;
}
#pragma GCC diagnostic pop

// One popup menu, shown on a right-click in the table; its import item runs the same load command
// as the open button.
std::vector<runtime::MenuSpec> Menus() {
  return {{Text(kTableMenu), {Text(kImportItem), Text(kDeleteSelectedItem), Text(kDeleteAllItem)}}};
}

// Handler for right-clicks on the weapon table; what each menu item does is set in Bindings.
void ShowTableMenu(runtime::Window& window) {
  window.ShowPopupMenu(kTableMenu);
}

// Each binding pairs an event and a control name with a handler. The created event has an empty
// name because it belongs to the window itself, and a left click on a table row fills the boxes
// through RowPick.
std::vector<runtime::Binding> Bindings(runtime::Handler closeButton) {
  // clang-format off
  return {
    {Event::Created, "", InitialSetUp},
    {Event::Clicked, Text(kOnTopBox), FollowOnTopBox},
    {Event::Clicked, Text(kCloseButton), std::move(closeButton)},
    {Event::Clicked, Text(kOpenButton), LoadCommand},
    {Event::Clicked, Text(kAddButton), AddCommand},
    {Event::Clicked, Text(kModifyButton), ModifyCommand},
    {Event::Clicked, Text(kExportButton), ExportCommand},
    {Event::ListLeftClick, Text(kWeaponTable), RowPick},
    {Event::ListRightClick, Text(kWeaponTable), ShowTableMenu},
    {Event::MenuItem, Text(kImportItem), LoadCommand},
    {Event::MenuItem, Text(kDeleteSelectedItem), DeleteSelected},
    {Event::MenuItem, Text(kDeleteAllItem), DeleteAll},
  };
  // clang-format on
}

}  // namespace

runtime::FormSpec MainWindowForm(MainWindowOptions options) {
  // An empty close handler is replaced by the one a default-built MainWindowOptions holds.
  if (!options.closeButton) options.closeButton = MainWindowOptions{}.closeButton;
  return {
      .caption = "蛇牙工坊_KRV引擎【兼容ORLA】V1.1",
      .width = 389,
      .height = 463,
      .border = runtime::Border::FixedSingle,
      .minimizeBox = true,
      .maximizeBox = false,
      .taskbar = true,
      .escCloses = true,
      .centred = true,
      .background = kBlack,
      .controls = Controls(),
      .menus = Menus(),
      .bindings = Bindings(std::move(options.closeButton)),
  };
}

}  // namespace editor
