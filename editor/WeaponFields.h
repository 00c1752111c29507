#pragma once
// The weapon entry's fields and everything the tool says about each of them, one row per field:
// its column in the weapon table, its word in the export file's header line, its label and input
// box in the main window, and the add command's message for an empty box. The form, the weapon
// file writer and the add command are built from this table. Constants only: nothing here fails.

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/runtime/Forms.h"

namespace editor {

inline constexpr std::size_t kWeaponFieldCount = 5;

// Index of a field in a weapon entry, of its row in the field table, and of its column in the
// weapon table.
enum WeaponField : std::size_t {
  kWeaponName = 0,
  kPoisonChance = 1,
  kHpDrain = 2,
  kBaseTime = 3,
  kExtendedTime = 4,
};

// A place in the parent's client area: the group box `分组框1` for labels and input boxes.
struct FormPlace {
  int left{0};
  int top{0};
};

// One row of the field table. Texts are GBK bytes.
struct WeaponFieldFacts {
  std::string_view columnTitle;  // the weapon table's column title
  int columnWidth{0};
  runtime::Align columnAlign{runtime::Align::Center};
  std::string_view headerWord;  // the field's name in the export file's header line
  std::string_view label;       // the label's control name
  std::string_view labelText;
  FormPlace labelPlace;
  std::string_view box;  // the input box's control name
  FormPlace boxPlace;
  runtime::Rgb colour;  // text colour of the label and of the box
  runtime::InputKind input{runtime::InputKind::Normal};
  std::string_view emptyMessage;  // the add command's message when the box is empty
};

// The field table, in field order.
std::span<const WeaponFieldFacts, kWeaponFieldCount> WeaponFields();

// The weapon table's column titles, in field order: "武器名称", "中毒机率", "掉血数值",
// "基本时间", "扩展时间" (GBK bytes).
std::span<const std::string_view, kWeaponFieldCount> WeaponColumnTitles();

// The export file's first line without its CR LF: ";" and the fields' header words separated by
// single spaces, ";武器名称 中毒几率 掉血数值 基本时间 扩展时间".
std::string_view WeaponFileHeader();

}  // namespace editor
