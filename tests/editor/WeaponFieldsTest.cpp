// The weapon field table: one row per field with the texts, names, places, colours and input kinds
// the form, the writer's header and the add command take from it. Literals here compile to GBK.
#include "editor/WeaponFields.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace editor {
namespace {

using runtime::Align;
using runtime::InputKind;
using runtime::Rgb;

// One expected field, written flat so that each place coordinate fails on its own.
struct FieldRow {
  std::string_view columnTitle;
  int columnWidth;
  Align columnAlign;
  std::string_view headerWord;
  std::string_view label;
  std::string_view labelText;
  int labelLeft;
  int labelTop;
  std::string_view box;
  int boxLeft;
  int boxTop;
  Rgb colour;
  InputKind input;
  std::string_view emptyMessage;
};

// Rows are listed in field order, and index k must match field k of WeaponFields and of
// WeaponColumnTitles.
TEST(WeaponFields, OneRowPerFieldInFieldOrder) {
  // clang-format off
  const FieldRow expected[] = {
    {"武器名称", 100, Align::Left, "武器名称", "标签1", "武器名称：", 16, 24, "编辑框1", 88, 24, {0, 255, 0}, InputKind::Normal, "武器名称未填写"},
    {"中毒机率", 70, Align::Center, "中毒几率", "标签2", "中毒机率：", 200, 24, "编辑框2", 272, 24, {128, 0, 0}, InputKind::Integer, "中毒几率未填写"},
    {"掉血数值", 70, Align::Center, "掉血数值", "标签3", "掉血数值：", 16, 56, "编辑框3", 88, 56, {255, 0, 255}, InputKind::Integer, "掉血数值未填写"},
    {"基本时间", 70, Align::Center, "基本时间", "标签5", "基本时间：", 200, 56, "编辑框4", 272, 56, {128, 128, 255}, InputKind::Integer, "基本时间未填写"},
    {"扩展时间", 70, Align::Center, "扩展时间", "标签4", "扩展时间：", 16, 88, "编辑框5", 88, 88, {0, 255, 255}, InputKind::Integer, "扩展时间未填写"},
  };
  // clang-format on
  const auto fields = WeaponFields();
  // The check needs fields.size() to be a constant expression, so the count is fixed at compile
  // time.
  static_assert(fields.size() == kWeaponFieldCount);
  for (std::size_t k = 0; k < kWeaponFieldCount; ++k) {
    SCOPED_TRACE("field " + std::to_string(k + 1));
    const WeaponFieldFacts& field = fields[k];
    const FieldRow& row = expected[k];
    EXPECT_EQ(field.columnTitle, row.columnTitle);
    EXPECT_EQ(field.columnWidth, row.columnWidth);
    EXPECT_EQ(field.columnAlign, row.columnAlign);
    // The header word can differ from the column title. The second field's title uses 机, while its
    // header word uses 几.
    EXPECT_EQ(field.headerWord, row.headerWord);
    EXPECT_EQ(field.label, row.label);
    EXPECT_EQ(field.labelText, row.labelText);
    EXPECT_EQ(field.labelPlace.left, row.labelLeft);
    EXPECT_EQ(field.labelPlace.top, row.labelTop);
    EXPECT_EQ(field.box, row.box);
    EXPECT_EQ(field.boxPlace.left, row.boxLeft);
    EXPECT_EQ(field.boxPlace.top, row.boxTop);
    EXPECT_EQ(field.colour, row.colour);
    EXPECT_EQ(field.input, row.input);
    EXPECT_EQ(field.emptyMessage, row.emptyMessage);
    // The title list must agree with the field facts at every index.
    EXPECT_EQ(WeaponColumnTitles()[k], field.columnTitle);
  }
}

// The header is rebuilt independently: a ";" followed by the header words separated by single
// spaces. A size above 1 means a word is already there, so the first word gets no space: ";武器名称",
// then ";武器名称 中毒几率".
TEST(WeaponFields, HeaderLineIsBuiltFromTheHeaderWords) {
  std::string header = ";";
  for (const WeaponFieldFacts& field : WeaponFields()) {
    if (header.size() > 1) header += ' ';
    header += field.headerWord;
  }
  EXPECT_EQ(WeaponFileHeader(), header);
  EXPECT_EQ(WeaponFileHeader(), ";武器名称 中毒几率 掉血数值 基本时间 扩展时间");
  // The first three bytes check the encoding, not just the characters.
  EXPECT_EQ(WeaponFileHeader().substr(0, 3), "\x3B\xCE\xE4");  // ";武" in GBK
}

}  // namespace
}  // namespace editor
