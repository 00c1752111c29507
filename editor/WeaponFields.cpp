#include "editor/WeaponFields.h"

#include <array>

namespace editor {

namespace {

using runtime::Align;
using runtime::InputKind;
using runtime::Rgb;

// The table is kept in this file, which compiles its literals to GBK, so that every user of the
// header gets the same bytes whatever its own execution character set. Its size is deduced from
// its rows, so a row too few or too many does not compile.
// clang-format off
constexpr auto kFields = std::to_array<WeaponFieldFacts>({
  {.columnTitle = "武器名称", .columnWidth = 100, .columnAlign = Align::Left, .headerWord = "武器名称", .label = "标签1", .labelText = "武器名称：", .labelPlace = {16, 24}, .box = "编辑框1", .boxPlace = {88, 24}, .colour = Rgb{0, 255, 0}, .input = InputKind::Normal, .emptyMessage = "武器名称未填写"},
  // The column title writes 机 where the header line and the message write 几.
  {.columnTitle = "中毒机率", .columnWidth = 70, .columnAlign = Align::Center, .headerWord = "中毒几率", .label = "标签2", .labelText = "中毒机率：", .labelPlace = {200, 24}, .box = "编辑框2", .boxPlace = {272, 24}, .colour = Rgb{128, 0, 0}, .input = InputKind::Integer, .emptyMessage = "中毒几率未填写"},
  {.columnTitle = "掉血数值", .columnWidth = 70, .columnAlign = Align::Center, .headerWord = "掉血数值", .label = "标签3", .labelText = "掉血数值：", .labelPlace = {16, 56}, .box = "编辑框3", .boxPlace = {88, 56}, .colour = Rgb{255, 0, 255}, .input = InputKind::Integer, .emptyMessage = "掉血数值未填写"},
  // The base time's label is `标签5` and the extended time's `标签4`, as the form names them.
  {.columnTitle = "基本时间", .columnWidth = 70, .columnAlign = Align::Center, .headerWord = "基本时间", .label = "标签5", .labelText = "基本时间：", .labelPlace = {200, 56}, .box = "编辑框4", .boxPlace = {272, 56}, .colour = Rgb{128, 128, 255}, .input = InputKind::Integer, .emptyMessage = "基本时间未填写"},
  {.columnTitle = "扩展时间", .columnWidth = 70, .columnAlign = Align::Center, .headerWord = "扩展时间", .label = "标签4", .labelText = "扩展时间：", .labelPlace = {16, 88}, .box = "编辑框5", .boxPlace = {88, 88}, .colour = Rgb{0, 255, 255}, .input = InputKind::Integer, .emptyMessage = "扩展时间未填写"},
});
// clang-format on
static_assert(kFields.size() == kWeaponFieldCount, "one row per weapon field");

constexpr std::array<std::string_view, kWeaponFieldCount> kColumnTitles = [] {
  std::array<std::string_view, kWeaponFieldCount> titles;
  for (std::size_t k = 0; k < kWeaponFieldCount; ++k) titles[k] = kFields[k].columnTitle;
  return titles;
}();

constexpr std::size_t kHeaderSize = [] {
  std::size_t size = 1;  // ";"
  for (const WeaponFieldFacts& field : kFields) size += field.headerWord.size();
  return size + kFields.size() - 1;  // a space between two words
}();

constexpr std::array<char, kHeaderSize> kHeader = [] {
  std::array<char, kHeaderSize> header{};
  std::size_t at = 0;
  header[at++] = ';';
  for (std::size_t k = 0; k < kFields.size(); ++k) {
    if (k > 0) header[at++] = ' ';
    for (char c : kFields[k].headerWord) header[at++] = c;
  }
  return header;
}();

}  // namespace

std::span<const WeaponFieldFacts, kWeaponFieldCount> WeaponFields() {
  return kFields;
}

std::span<const std::string_view, kWeaponFieldCount> WeaponColumnTitles() {
  return kColumnTitles;
}

std::string_view WeaponFileHeader() {
  return std::string_view(kHeader.data(), kHeader.size());
}

}  // namespace editor
