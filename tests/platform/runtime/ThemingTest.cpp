// The runtime's silver look, on every backend: bordered controls get a flat one-pixel RGB(198, 196,
// 215) frame, while their own text and background colours stay; a group box's caption sits on its
// top frame line, a check box shows the platform's 13-pixel indicator with a dark mark, and a
// list's cells and column titles start 6 pixels in from their column. Checked on the pixels of a
// snapshot.
#include <string>

#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/ShownPixels.h"

namespace runtime::test {
namespace {

using driver::Place;

constexpr Rgb kFrame{198, 196, 215};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kOrange{255, 128, 0};

bool RedInk(Rgb c) {
  return c.r > 96 && c.g < 64 && c.b < 64;
}
bool OrangeInk(Rgb c) {
  return c.r > 96 && c.g > c.r / 4 && c.g < c.r * 3 / 4 && c.b < 32;
}
bool YellowInk(Rgb c) {
  return c.r > 96 && c.g > 96 && c.b < 64;
}
bool NotBlack(Rgb c) {
  return !(c == kBlack);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Borderless (snapshot and client area coincide), silver from its creation.
FormSpec LookForm() {
  FormSpec form = SmallForm(320, 260);
  form.border = Border::None;
  // clang-format off
  form.controls = {
    {.name = "group1", .kind = ControlKind::GroupBox, .left = 0, .top = 2, .width = 200, .height = 60, .text = "分组参数", .textColor = kRed, .backColor = kBlack, .align = Align::Left},
    {.name = "check1", .kind = ControlKind::CheckBox, .left = 10, .top = 70, .width = 60, .height = 24, .text = "选项", .textColor = kOrange, .backColor = kBlack, .align = Align::Left, .checked = true},
    {.name = "list", .kind = ControlKind::ListView, .left = 0, .top = 100, .width = 300, .height = 150, .textColor = Rgb{255, 255, 0}, .columns = {{"项目名称", 100, Align::Left}, {"数量", 70, Align::Center}}},
  };
  // clang-format on
  form.bindings = {{Event::Created, "", [](Window&) { EnableTheming(3); }}};
  return form;
}
#pragma GCC diagnostic pop

class ThemingTest : public RuntimeTest {};

TEST_F(ThemingTest, BorderedControlsGetTheFlatSilverFrame) {
  FormSpec form = SmallForm(300, 200);
  form.border = Border::None;  // client area and window rectangle are the same
  ControlSpec box;
  box.name = "box1";
  box.kind = ControlKind::EditBox;
  box.left = 10;
  box.top = 10;
  box.width = 90;
  box.height = 24;
  box.textColor = Rgb{0, 255, 0};
  ControlSpec list;
  list.name = "list";
  list.kind = ControlKind::ListView;
  list.left = 10;
  list.top = 50;
  list.width = 200;
  list.height = 100;
  list.textColor = Rgb{255, 255, 0};
  list.columns = {{"项目名称", 100, Align::Left}};
  form.controls = {box, list};
  form.bindings = {{Event::Created, "", [](Window&) { EnableTheming(3); }}};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  driver::ProcessEvents(10);
  const ShownPixels shot(window->Snapshot());
  ASSERT_EQ(shot.Width(), 300);
  EXPECT_EQ(shot.At(10, 10), kFrame);
  EXPECT_EQ(shot.At(99, 33), kFrame);
  EXPECT_EQ(shot.At(10, 50), kFrame);
  EXPECT_EQ(shot.At(209, 149), kFrame);
  // Inside the frame the controls keep their own black, and their text colours stay.
  EXPECT_EQ(shot.At(14, 30), kBlack);
  EXPECT_EQ(driver::ShownTextColour(*window, "box1"), (Rgb{0, 255, 0}));
  EXPECT_EQ(driver::ShownTextColour(*window, "list"), (Rgb{255, 255, 0}));
  // Windows loaded later get the look too.
  LoadedWindow later(form);
  ASSERT_TRUE(later);
  const ShownPixels laterShot = ShotOf(*later);
  EXPECT_EQ(laterShot.At(10, 10), kFrame);
  EXPECT_EQ(laterShot.At(209, 149), kFrame);
}

TEST_F(ThemingTest, AGroupBoxsCaptionSitsOnItsTopFrameLine) {
  LoadedWindow window(LookForm());
  ASSERT_TRUE(window);
  const ShownPixels shot = ShotOf(*window);
  const Place box = driver::ShownPlaceInClientArea(*window, "group1");
  // The top line, found left of the caption: lower than the box's top, through the caption's line.
  int line = box.top;
  while (line < box.top + 20 && !(shot.At(box.left + 2, line) == kFrame)) ++line;
  const Place caption = shot.InkOf({box.left, box.top, box.width, 20}, RedInk);
  ASSERT_GT(caption.width, 0);
  EXPECT_GT(line, caption.top);
  EXPECT_LT(line, caption.top + caption.height - 1);
  // The sides and the bottom run along the box's edges, from the top line down.
  for (const int y : {line + 1, box.top + box.height / 2, box.top + box.height - 2}) {
    EXPECT_EQ(shot.At(box.left, y), kFrame) << y;
    EXPECT_EQ(shot.At(box.left + box.width - 1, y), kFrame) << y;
  }
  EXPECT_EQ(shot.At(box.left + box.width / 2, box.top + box.height - 1), kFrame);
  EXPECT_EQ(shot.At(box.left, line - 1), kBlack);
  // The caption a few pixels in from the left frame; the line broken behind it and beyond it by
  // a pixel or two, and whole again after it.
  EXPECT_GE(caption.left - box.left, 6);
  EXPECT_LE(caption.left - box.left, 11);
  EXPECT_EQ(shot.Count({box.left, line, 5, 1}, [](Rgb c) { return c == kFrame; }), 5);
  EXPECT_EQ(
      shot.Count({caption.left - 1, line, caption.width + 2, 1}, [](Rgb c) { return c == kFrame; }),
      0);
  const int after = caption.left + caption.width + 4;
  EXPECT_EQ(
      shot.Count({after, line, box.left + box.width - after, 1}, [](Rgb c) { return c == kFrame; }),
      box.left + box.width - after);
}

TEST_F(ThemingTest, ACheckBoxShowsAThirteenPixelIndicatorWithADarkMark) {
  LoadedWindow window(LookForm());
  ASSERT_TRUE(window);
  const Place box = driver::ShownPlaceInClientArea(*window, "check1");
  const ShownPixels checked = ShotOf(*window);
  // At the box's left edge, vertically centred, 13 by 13; a dark mark on white inside it, none of
  // the caption's orange.
  const Place indicator = checked.InkOf({box.left, box.top, 16, box.height}, NotBlack);
  EXPECT_EQ(indicator, (Place{box.left, box.top + (box.height - 13) / 2, 13, 13}));
  const Place inside{indicator.left + 1, indicator.top + 1, 11, 11};
  EXPECT_GT(checked.Count(inside, Dark), 0);
  EXPECT_GT(checked.Count(inside, [](Rgb c) { return c == Rgb{255, 255, 255}; }), 0);
  EXPECT_EQ(checked.Count(inside, OrangeInk), 0);
  // The caption 4 pixels after the indicator (and a pixel or two of the glyphs' own bearing).
  const Place caption =
      checked.InkOf({box.left + 13, box.top, box.width - 13, box.height}, OrangeInk);
  EXPECT_GE(caption.left, box.left + 13 + 4);
  EXPECT_LE(caption.left, box.left + 13 + 4 + 2);
  // Unchecked: the white square alone.
  window->Get("check1").SetChecked(false);
  EXPECT_EQ(ShotOf(*window).Count(inside, Dark), 0);
}

TEST_F(ThemingTest, ListCellsAndTitlesStartSixPixelsInFromTheirColumn) {
  LoadedWindow window(LookForm());
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  for (int i = 0; i < 3; ++i) list.SetCell(list.AppendRow(), 0, "项目" + std::to_string(i));
  const ShownPixels shot = ShotOf(*window);
  const Place place = driver::ShownPlaceInClientArea(*window, "list");
  const int column = place.left + 1;  // inside the frame
  // The first column's title, dark on the light header.
  const Place title = shot.InkOf({column, place.top + 1, 99, 16}, Dark);
  ASSERT_GT(title.width, 0);
  EXPECT_GE(title.left - column, 6);
  EXPECT_LE(title.left - column, 8);
  // Each row's text as far in, inside the row's grid lines.
  const int rowHeight = driver::ShownRowHeight(*window, "list");
  ASSERT_GT(rowHeight, 0);
  const Rgb grid = ListGridColour(shot, place);
  auto isGrid = [grid](Rgb c) { return c == grid; };
  const int line = FirstRowLine(shot, place, place.left + 150, grid);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const int top = line + row * rowHeight;
    // One grid line in the row's height: along its top or its bottom, as the system draws it.
    EXPECT_EQ(shot.Count({place.left + 150, top, 1, rowHeight}, isGrid), 1);
    const Place text = shot.InkOf({column, top, 99, rowHeight}, YellowInk);
    ASSERT_GT(text.width, 0);
    EXPECT_GE(text.left - column, 6);
    EXPECT_LE(text.left - column, 8);
    EXPECT_GT(text.top, top);
    EXPECT_LT(text.top + text.height, top + rowHeight);
  }
}

}  // namespace
}  // namespace runtime::test
