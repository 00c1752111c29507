// The runtime's silver look: bordered controls get a flat one-pixel RGB(198, 196, 215) frame,
// while their own text and background colours stay. Checked on the pixels of a snapshot.
#include "tests/platform/runtime/TestWindow.h"
#include "tests/support/runtime/SnapshotPixels.h"

namespace runtime::test {
namespace {

constexpr Rgb kFrame{198, 196, 215};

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
  ProcessEvents(10);
  const SnapshotPixels shot(window->Snapshot());
  ASSERT_EQ(shot.Width(), 300);
  EXPECT_EQ(shot.At(10, 10), kFrame);
  EXPECT_EQ(shot.At(99, 33), kFrame);
  EXPECT_EQ(shot.At(10, 50), kFrame);
  EXPECT_EQ(shot.At(209, 149), kFrame);
  // Inside the frame the controls keep their own black, and their text colours stay.
  EXPECT_EQ(shot.At(14, 30), kBlack);
  EXPECT_EQ(TextColourOf(*window, "box1"), (Rgb{0, 255, 0}));
  EXPECT_EQ(TextColourOf(*window, "list"), (Rgb{255, 255, 0}));
  // Windows loaded later get the look too.
  LoadedWindow later(form);
  ASSERT_TRUE(later);
  ProcessEvents(10);
  EXPECT_EQ(SnapshotPixels(later->Snapshot()).At(10, 10), kFrame);
}

}  // namespace
}  // namespace runtime::test
