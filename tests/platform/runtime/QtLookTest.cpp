// The Qt backend's own look of the list view: rows spaced as the tool's 12-pixel font's 14-pixel
// line and one pixel of grid, the grid light grey RGB(192, 192, 192), as the platform's list view
// spaces and draws them. (On Windows the system's list view spaces rows by its own font metrics
// and draws its grid in its own colour.)
#include <string>

#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/ShownPixels.h"

namespace runtime::test {
namespace {

using driver::Place;

class QtLookTest : public RuntimeTest {};

TEST_F(QtLookTest, ListRowsAreFifteenPixelsWithALightGreyGrid) {
  FormSpec form = SmallForm(389, 300);
  form.border = Border::None;  // snapshot and client area coincide
  ControlSpec list;
  list.name = "list";
  list.kind = ControlKind::ListView;
  list.top = 10;
  list.width = 384;
  list.height = 150;
  list.textColor = Rgb{255, 255, 0};
  list.columns = {{"项目名称", 100, Align::Left}, {"数量比例", 70, Align::Center}};
  form.controls = {list};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  ListView& view = window->List("list");
  for (int i = 0; i < 3; ++i) view.SetCell(view.AppendRow(), 0, "项目" + std::to_string(i));
  EXPECT_EQ(driver::ShownRowHeight(*window, "list"), 15);
  const ShownPixels shot = ShotOf(*window);
  EXPECT_EQ(ListGridColour(shot, PlaceOf(*window, "list")), (Rgb{192, 192, 192}));
}

}  // namespace
}  // namespace runtime::test
