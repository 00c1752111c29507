// A control's colours are its own, on the pixels of a snapshot, on every backend: a group box's
// caption colour and background reach none of the controls inside it, a button (no colour setting)
// keeps dark text and shows a greyed caption while disabled, a check box fills its own background,
// and a disabled box with a text colour keeps that colour.
#include <string>
#include <string_view>

#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/ShownPixels.h"

namespace runtime::test {
namespace {

using driver::Place;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kGrey{96, 96, 96};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Borderless, so that snapshot and client area coincide. The line box comes first and takes the
// focus, so that no button shows a focus frame.
FormSpec ColoursForm() {
  FormSpec form = SmallForm(300, 200);
  form.border = Border::None;
  // clang-format off
  form.controls = {
    {.name = "box2", .kind = ControlKind::EditBox, .left = 200, .top = 110, .width = 90, .height = 24, .textColor = kGreen, .backColor = kBlack},
    {.name = "group1", .kind = ControlKind::GroupBox, .left = 0, .top = 0, .width = 300, .height = 100, .text = "分组", .textColor = kRed, .backColor = kBlack, .align = Align::Left},
    {.name = "label1", .kind = ControlKind::Label, .parent = "group1", .left = 10, .top = 20, .width = 60, .height = 24, .text = "名称：", .textColor = kGreen, .align = Align::Left},
    {.name = "button1", .kind = ControlKind::PushButton, .parent = "group1", .left = 10, .top = 60, .width = 60, .height = 24, .text = "确定"},
    {.name = "button2", .kind = ControlKind::PushButton, .parent = "group1", .left = 80, .top = 60, .width = 60, .height = 24, .text = "确定", .disabled = true},
    {.name = "check1", .kind = ControlKind::CheckBox, .left = 10, .top = 110, .width = 60, .height = 24, .text = "选项", .textColor = Rgb{255, 128, 0}, .backColor = kBlack, .align = Align::Left, .checked = true},
    {.name = "box1", .kind = ControlKind::EditBox, .left = 10, .top = 140, .width = 200, .height = 40, .text = "说明说明", .textColor = kGrey, .backColor = kBlack, .align = Align::Left, .multiline = true, .border = false, .disabled = true},
  };
  // clang-format on
  form.bindings = {{Event::Created, "", [](Window&) { EnableTheming(3); }}};
  return form;
}
#pragma GCC diagnostic pop

class ColoursTest : public RuntimeTest {};

TEST_F(ColoursTest, AGroupBoxsColoursReachNoControlInsideIt) {
  LoadedWindow window(ColoursForm());
  ASSERT_TRUE(window);
  const ShownPixels shot = ShotOf(*window);
  ASSERT_EQ(shot.Width(), 300);
  // The group box's own caption is red; the button below it has dark ink and no red at all.
  EXPECT_GT(shot.Count({0, 0, 60, 16}, Reddish), 0);
  const Place button = driver::ShownPlaceInClientArea(*window, "button1");
  EXPECT_EQ(shot.Count(button, Reddish), 0);
  EXPECT_GT(shot.Count(button, Dark), 0);
  // The button's face is the standard light one, not the group box's black.
  EXPECT_TRUE(Light(shot.At(button.left + button.width / 2, button.top + 3)));
  // A label with a colour of its own shows that colour, over the group box's black.
  const Place label = driver::ShownPlaceInClientArea(*window, "label1");
  EXPECT_GT(shot.Count(label, [](Rgb c) { return c == kGreen; }), 0);
  EXPECT_EQ(shot.Count(label, Reddish), 0);
  EXPECT_EQ(shot.At(label.left + label.width - 1, label.top), kBlack);
}

TEST_F(ColoursTest, ADisabledButtonShowsAGreyedCaptionUntilEnabled) {
  LoadedWindow window(ColoursForm());
  ASSERT_TRUE(window);
  const Place enabled = driver::ShownPlaceInClientArea(*window, "button1");
  const Place disabled = driver::ShownPlaceInClientArea(*window, "button2");
  const ShownPixels before = ShotOf(*window);
  EXPECT_FALSE(before.SameAs(disabled, before, enabled));
  EXPECT_EQ(before.Count(disabled, Dark), 0);  // greyed: no dark ink left
  EXPECT_EQ(before.Count(disabled, Reddish), 0);

  // Then the same look as the button that was enabled all along (same caption, same size); a
  // system may animate a button's change of state, so the look is given a moment to settle.
  window->Get("button2").SetDisabled(false);
  EXPECT_TRUE(driver::WaitUntil(
      [&] {
        const ShownPixels after = ShotOf(*window);
        return after.SameAs(disabled, after, enabled);
      },
      1000));

  window->Get("button2").SetDisabled(true);
  EXPECT_TRUE(
      driver::WaitUntil([&] { return ShotOf(*window).SameAs(disabled, before, disabled); }, 1000));
}

TEST_F(ColoursTest, ACheckBoxFillsItsOwnBackground) {
  LoadedWindow window(ColoursForm());
  ASSERT_TRUE(window);
  const ShownPixels shot = ShotOf(*window);
  const Place box = driver::ShownPlaceInClientArea(*window, "check1");
  for (auto [x, y] : {std::pair{0, 0}, std::pair{box.width - 1, 0}, std::pair{0, box.height - 1},
                      std::pair{box.width - 1, box.height - 1}}) {
    EXPECT_EQ(shot.At(box.left + x, box.top + y), kBlack) << x << ", " << y;
  }
  // Right of the indicator only the orange caption shows, on black: nothing light.
  const Place caption{box.left + 22, box.top, box.width - 22, box.height};
  EXPECT_EQ(shot.Count(caption, Light), 0);
  EXPECT_GT(shot.Count(caption, [](Rgb c) { return c == Rgb{255, 128, 0}; }), 0);
}

TEST_F(ColoursTest, ADisabledBoxKeepsItsOwnTextColour) {
  LoadedWindow window(ColoursForm());
  ASSERT_TRUE(window);
  const ShownPixels shot = ShotOf(*window);
  const Place box = driver::ShownPlaceInClientArea(*window, "box1");
  // Its text is grey ink on black (smoothed at the edges): never brighter than the grey, and not
  // the style's disabled colour.
  EXPECT_GT(shot.Count(box, [](Rgb c) { return c.r > 64 && c.r == c.g && c.g == c.b; }), 0);
  EXPECT_EQ(shot.Count(box, [](Rgb c) { return c.r > kGrey.r || c.g > kGrey.g || c.b > kGrey.b; }),
            0);
}

}  // namespace
}  // namespace runtime::test
