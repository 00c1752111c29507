// A small form built from a table and read back through the runtime and through what the system
// shows (the test driver): the window's place, styles and caption, texts as bytes, control places,
// states, list columns and rows, the status bar, colours and the silver frame on the pixels, and
// the refusal of a form that names nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/Window.h"
#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

using driver::Place;

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kYellow{255, 255, 0};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// A 389 by 463 form. A group box at top 2 holds a label, two edit boxes, a button and a hidden
// rich edit. The other controls sit straight in the client area. The later tests expect exactly
// these places, texts and colours, so changing a field here changes their expected values.
// Designated initializers leave many fields out, which is why the missing-field warning is
// silenced around this function.
FormSpec ControlsForm() {
  FormSpec form = SmallForm(389, 463);
  // clang-format off
  form.controls = {
    {.name = "group1", .kind = ControlKind::GroupBox, .left = 0, .top = 2, .width = 382, .height = 120, .text = "基本参数", .textColor = kRed, .backColor = kBlack, .align = Align::Left},
    {.name = "label1", .kind = ControlKind::Label, .parent = "group1", .left = 16, .top = 24, .width = 56, .height = 24, .text = "项目名称：", .textColor = kGreen, .align = Align::Left},
    {.name = "box1", .kind = ControlKind::EditBox, .parent = "group1", .left = 88, .top = 24, .width = 90, .height = 24, .textColor = kGreen, .backColor = kBlack},
    {.name = "box2", .kind = ControlKind::EditBox, .parent = "group1", .left = 200, .top = 24, .width = 90, .height = 24, .textColor = kGreen, .backColor = kBlack, .input = InputKind::Integer},
    {.name = "add", .kind = ControlKind::PushButton, .parent = "group1", .left = 184, .top = 90, .width = 60, .height = 24, .text = "添加项目"},
    {.name = "buffer", .kind = ControlKind::RichEdit, .parent = "group1", .left = 8, .top = 38, .width = 24, .height = 24, .multiline = true, .visible = false},
    {.name = "status", .kind = ControlKind::EditBox, .left = 70, .top = 123, .width = 74, .height = 24, .text = "正在等待...", .textColor = Rgb{255, 255, 255}, .backColor = kBlack, .input = InputKind::ReadOnly},
    {.name = "check1", .kind = ControlKind::CheckBox, .left = 149, .top = 124, .width = 44, .height = 24, .text = "置顶", .textColor = Rgb{255, 128, 0}, .backColor = kBlack, .align = Align::Left, .checked = true},
    {.name = "list", .kind = ControlKind::ListView, .left = 0, .top = 147, .width = 384, .height = 150, .textColor = kYellow, .backColor = kBlack,
     .columns = {{"项目名称", 100, Align::Left}, {"数量比例", 70, Align::Center}, {"数值大小", 70, Align::Center}}},
    {.name = "box7", .kind = ControlKind::EditBox, .left = 7, .top = 300, .width = 368, .height = 96, .text = "第一行\r\n第二行", .textColor = Rgb{96, 96, 96}, .backColor = kBlack, .align = Align::Left, .multiline = true, .border = false, .disabled = true},
    {.name = "bar1", .kind = ControlKind::StatusBar, .left = 0, .top = 411, .width = 383, .height = 20, .panels = {{60, "面板一号："}, {40, ""}, {150, "第三个面板的文字!"}}},
    {.name = "dialog1", .kind = ControlKind::FileDialog, .text = "*.txt"},
    {.name = "timer1", .kind = ControlKind::Timer},
  };
  // clang-format on
  return form;
}
#pragma GCC diagnostic pop

class FormTest : public RuntimeTest {};

TEST_F(FormTest, WindowIsCentredOnThePrimaryScreenWithItsOuterSize) {
  const int screenWidth = win32::GetSystemMetrics(win32::SM_CXSCREEN);
  const int screenHeight = win32::GetSystemMetrics(win32::SM_CYSCREEN);
  struct Size {
    int width;
    int height;
  };
  // The last one is larger than the screen: the centring gives negative coordinates.
  for (Size size : {Size{389, 463}, Size{495, 331}, Size{300, 201},
                    Size{screenWidth + 201, screenHeight + 101}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    // The window's outer size must equal the spec's size, frame included.
    LoadedWindow window(SmallForm(size.width, size.height));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Width(), size.width);
    EXPECT_EQ(window->Height(), size.height);
    // Left is (screenWidth - width) / 2 with integer division. For a 1920-wide screen and a width
    // of 389, that is 1531 / 2 = 765. For the oversized case it is -201 / 2, which C++ truncates
    // to -100.
    EXPECT_EQ(window->Left(), (screenWidth - size.width) / 2);
    EXPECT_EQ(window->Top(), (screenHeight - size.height) / 2);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(driver::ShownCaption(*window), "测试窗口");
  }
}

TEST_F(FormTest, FrameStylesFollowTheForm) {
  struct Case {
    Border border;
    bool maximizeBox;
    bool taskbar;
    win32::DWORD styleOn;
    win32::DWORD styleOff;
    win32::DWORD exOn;
    win32::DWORD exOff;
  };
  // A fixed single border with no maximize box gets a caption, system menu and minimize box, and
  // none of maximize box, thick frame or popup. A borderless window kept off the taskbar must be a
  // popup with no caption and carry WS_EX_TOOLWINDOW.
  const Case cases[] = {
      {Border::FixedSingle, false, true,
       win32::WS_CAPTION | win32::WS_SYSMENU | win32::WS_MINIMIZEBOX,
       win32::WS_MAXIMIZEBOX | win32::WS_THICKFRAME | win32::WS_POPUP, 0, win32::WS_EX_TOOLWINDOW},
      {Border::FixedSingle, true, true, win32::WS_CAPTION | win32::WS_MAXIMIZEBOX, 0, 0, 0},
      {Border::None, false, false, win32::WS_POPUP, win32::WS_CAPTION, win32::WS_EX_TOOLWINDOW, 0},
  };
  for (const Case& c : cases) {
    FormSpec form = SmallForm();
    form.border = c.border;
    form.maximizeBox = c.maximizeBox;
    form.taskbar = c.taskbar;
    LoadedWindow window(form);
    ASSERT_TRUE(window);
    const auto style =
        static_cast<win32::DWORD>(win32::GetWindowLongPtrA(window.handle(), win32::GWL_STYLE));
    const auto ex =
        static_cast<win32::DWORD>(win32::GetWindowLongPtrA(window.handle(), win32::GWL_EXSTYLE));
    // Every bit in styleOn must be set and every bit in styleOff clear. A zero mask checks
    // nothing, which is how a case leaves a style unconstrained.
    EXPECT_EQ(style & c.styleOn, c.styleOn);
    EXPECT_EQ(style & c.styleOff, 0u);
    EXPECT_EQ(ex & c.exOn, c.exOn);
    EXPECT_EQ(ex & c.exOff, 0u);
    EXPECT_EQ(window->GetBorder(), c.border);
  }
}

TEST_F(FormTest, TextsReadBackAsTheBytesWritten) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  // GetText must return the bytes given to SetText, even when they are not valid GBK. That covers
  // stray bytes, a lead byte cut off at the end, and lone CR or LF breaks.
  const std::string texts[] = {
      "",
      "文本",
      " ",
      "a&b <b>粗</b>",
      "\xff\xfe",        // no GBK at all
      "名\xb0",          // a lead byte without its trail byte
      "\x81\x20\xfe",    // lead bytes followed by bytes that cannot trail
      "中\r\n文\r行\n",  // line breaks of every kind
  };
  for (const char* name :
       {"label1", "box1", "box2", "add", "buffer", "status", "check1", "box7", "group1"}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(name) + " <- \"" + text + "\"");
      window->Get(name).SetText(text);
      EXPECT_EQ(window->Get(name).GetText(), text);
    }
  }
  // What the widgets show is the text decoded.
  window->Get("add").SetText("添加项目");
  window->Get("box1").SetText("表格行");
  window->Get("label1").SetText("项目名称：");
  EXPECT_EQ(driver::ShownText(*window, "box1"), "表格行");
  EXPECT_EQ(driver::ShownText(*window, "label1"), "项目名称：");
  EXPECT_EQ(driver::ShownText(*window, "add"), "添加项目");
}

TEST_F(FormTest, InitialTextsAndMultiLineBreaks) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Get("group1").GetText(), "基本参数");
  EXPECT_EQ(driver::ShownText(*window, "group1"), "基本参数");
  EXPECT_EQ(window->Get("status").GetText(), "正在等待...");
  EXPECT_EQ(driver::ShownText(*window, "status"), "正在等待...");
  EXPECT_EQ(driver::ShownText(*window, "check1"), "置顶");
  // CR LF is the multi-line box's line break: it shows as two lines.
  EXPECT_EQ(window->Get("box7").GetText(), "第一行\r\n第二行");
  EXPECT_EQ(driver::ShownLines(*window, "box7"), (std::vector<std::string>{"第一行", "第二行"}));
  EXPECT_EQ(window->Dialog("dialog1").FileName(), "*.txt");
}

// Measuring a form's texts ahead makes no window, waits for the events already queued, and a
// window loaded afterwards shows the same texts (bytes that are not GBK included).
TEST_F(FormTest, PreparingTextsShowsNothingAndChangesNoWindow) {
  FormSpec form = ControlsForm();
  // Two non-GBK bytes come before the group's caption. This proves that preparing the texts does
  // not change bytes it cannot decode.
  form.controls[0].text = std::string("\xff\x80") + "基本参数";
  const int windows = driver::ProgramWindowCount();
  PrepareFormTexts(form);
  // An empty form must also be accepted without creating anything.
  PrepareFormTexts(FormSpec());
  EXPECT_EQ(driver::ProgramWindowCount(), windows);
  // The count is taken again after queued events run. A window created late by preparation would
  // show up here.
  driver::ProcessEvents();
  EXPECT_EQ(driver::ProgramWindowCount(), windows);
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Get("group1").GetText(), form.controls[0].text);
  EXPECT_EQ(window->Get("box7").GetText(), "第一行\r\n第二行");
}

TEST_F(FormTest, ControlsArePlacedInTheirParents) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  struct Case {
    const char* name;
    Place inParent;
    Place inClient;
  };
  // inParent is relative to the control's parent. inClient is relative to the window's client
  // area. Children of group1 are shifted down by the group's top of 2, so label1's top 24 becomes
  // 26. Controls placed straight in the window have equal values.
  const Case cases[] = {
      {"group1", {0, 2, 382, 120}, {0, 2, 382, 120}},
      {"label1", {16, 24, 56, 24}, {16, 26, 56, 24}},
      {"box1", {88, 24, 90, 24}, {88, 26, 90, 24}},
      {"box2", {200, 24, 90, 24}, {200, 26, 90, 24}},
      {"add", {184, 90, 60, 24}, {184, 92, 60, 24}},
      {"check1", {149, 124, 44, 24}, {149, 124, 44, 24}},
      {"list", {0, 147, 384, 150}, {0, 147, 384, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Control& control = window->Get(c.name);
    EXPECT_EQ((Place{control.Left(), control.Top(), control.Width(), control.Height()}),
              c.inParent);
    EXPECT_EQ(driver::ShownPlace(*window, c.name), c.inParent);
    EXPECT_EQ(driver::ShownPlaceInClientArea(*window, c.name), c.inClient);
  }
  Control& box = window->Get("box1");
  // The four setters must each reach the shown window, not only the runtime's stored values.
  box.SetLeft(10);
  box.SetTop(11);
  box.SetWidth(12);
  box.SetHeight(13);
  EXPECT_EQ(driver::ShownPlace(*window, "box1"), (Place{10, 11, 12, 13}));
  EXPECT_EQ((Place{box.Left(), box.Top(), box.Width(), box.Height()}), (Place{10, 11, 12, 13}));
  // Controls without a window keep their places as values.
  Control& buffer = window->Get("buffer");
  EXPECT_EQ((Place{buffer.Left(), buffer.Top(), buffer.Width(), buffer.Height()}),
            (Place{8, 38, 24, 24}));
}

TEST_F(FormTest, VisibleAndDisabledReadBackThroughRuntimeAndScreen) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->Get("box7").Disabled());
  EXPECT_FALSE(driver::ShownEnabled(*window, "box7"));
  EXPECT_FALSE(window->Get("buffer").Visible());
  // For each control, visibility and enabled state are toggled off and back on. Each change is
  // checked both through the runtime and on screen.
  for (const char* name : {"box1", "add", "status", "list"}) {
    SCOPED_TRACE(name);
    Control& control = window->Get(name);
    EXPECT_TRUE(control.Visible());
    EXPECT_TRUE(driver::ShownOnScreen(*window, name));
    control.SetVisible(false);
    EXPECT_FALSE(control.Visible());
    EXPECT_FALSE(driver::ShownOnScreen(*window, name));
    control.SetVisible(true);
    EXPECT_TRUE(driver::ShownOnScreen(*window, name));
    EXPECT_FALSE(control.Disabled());
    control.SetDisabled(true);
    EXPECT_TRUE(control.Disabled());
    EXPECT_FALSE(driver::ShownEnabled(*window, name));
    control.SetDisabled(false);
    EXPECT_TRUE(driver::ShownEnabled(*window, name));
  }
  // A control inside a hidden group box keeps its own setting.
  window->Get("group1").SetVisible(false);
  // box1's own Visible flag stays true. It is only off screen because its parent group box is
  // hidden.
  EXPECT_TRUE(window->Get("box1").Visible());
  EXPECT_FALSE(driver::ShownOnScreen(*window, "box1"));
}

TEST_F(FormTest, CheckBoxStateIsSetAndRead) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  Control& box = window->Get("check1");
  EXPECT_TRUE(box.Checked());
  box.SetChecked(false);
  EXPECT_FALSE(box.Checked());
  // Asked of an edit box, which is not a check box, Checked reads false.
  EXPECT_FALSE(window->Get("box1").Checked());
}

TEST_F(FormTest, ListColumnsHaveTheirTitlesAndWidths) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  EXPECT_EQ(list.ColumnCount(), 3);
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_EQ(driver::ShownColumnTitle(*window, "list", 0), "项目名称");
  EXPECT_EQ(driver::ShownColumnTitle(*window, "list", 1), "数量比例");
  EXPECT_EQ(driver::ShownColumnTitle(*window, "list", 2), "数值大小");
  EXPECT_EQ(driver::ShownColumnWidth(*window, "list", 0), 100);
  EXPECT_EQ(driver::ShownColumnWidth(*window, "list", 1), 70);
  EXPECT_EQ(driver::ShownColumnWidth(*window, "list", 2), 70);
}

TEST_F(FormTest, StatusBarIsDockedAlongTheBottomWithItsPanels) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  // The test expects the bar to span the full client width and end at the client's bottom edge.
  // Only the spec's height of 20 carries over from the form's values.
  const driver::Size client = driver::ShownClientSize(*window);
  const Place bar = driver::ShownPlaceInClientArea(*window, "bar1");
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.width, client.width);
  EXPECT_EQ(bar.height, 20);
  EXPECT_EQ(bar.top + bar.height, client.height);
  EXPECT_EQ(driver::ShownPanelText(*window, "bar1", 0), "面板一号：");
  EXPECT_EQ(driver::ShownPanelText(*window, "bar1", 1), "");
  EXPECT_EQ(driver::ShownPanelText(*window, "bar1", 2), "第三个面板的文字!");
}

TEST_F(FormTest, ColoursAreTheForms) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  EXPECT_EQ(driver::ShownTextColour(*window, "box1"), kGreen);
  EXPECT_EQ(driver::ShownBackground(*window, "box1"), kBlack);
  EXPECT_EQ(driver::ShownTextColour(*window, "label1"), kGreen);
  EXPECT_EQ(driver::ShownTextColour(*window, "list"), kYellow);
  EXPECT_EQ(driver::ShownBackground(*window, "list"), kBlack);
  // A disabled box keeps its own grey.
  EXPECT_EQ(driver::ShownTextColour(*window, "box7"), (Rgb{96, 96, 96}));
}

// The pixel at (x, y) from the top of a snapshot's bottom-up 24-bit rows.
Rgb PixelOf(const bytes::ByteBlock& shot, int x, int y) {
  // Offsets 18 and 22 are the width and height fields of a BMP header. Pixel rows start after the
  // 54-byte header.
  const int width = static_cast<int>(bytes::ByteBlockView::ReadLe32(shot.data() + 18));
  const int height = static_cast<int>(bytes::ByteBlockView::ReadLe32(shot.data() + 22));
  // Each row is padded to a multiple of four bytes. For width 389 that is 389 × 3 = 1167, rounded
  // up to 1168.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  // BMP rows are stored bottom-up, so y counts from the last stored row: height - 1 - y.
  const std::uint8_t* at = shot.data() + 54 + static_cast<std::size_t>(height - 1 - y) * stride +
                           static_cast<std::size_t>(x) * 3;
  // The stored byte order is blue, green, red, so the bytes are swapped into Rgb.
  return Rgb{at[2], at[1], at[0]};
}

// A pixel rectangle whose right and bottom edges are excluded from the count.
struct Area {
  int left;
  int top;
  int right;
  int bottom;
};

template <class Predicate>
int CountIn(const bytes::ByteBlock& shot, Area area, Predicate predicate) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += predicate(PixelOf(shot, x, y)) ? 1 : 0;
  }
  return count;
}

// Counts the pixels in the area that exactly equal the given colour.
int CountIn(const bytes::ByteBlock& shot, Area area, Rgb colour) {
  return CountIn(shot, area, [colour](Rgb pixel) { return pixel == colour; });
}

TEST_F(FormTest, ColoursAndTheSilverFrameAreOnThePixels) {
  FormSpec form = ControlsForm();
  form.border = Border::None;  // snapshot and client area coincide
  // Theming is switched on from the Created binding, so it is in force before the window is first
  // painted.
  form.bindings = {{Event::Created, "", [](Window&) { EnableTheming(3); }}};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  // Queued events are run first so the snapshot shows the painted window.
  driver::ProcessEvents(50);
  const bytes::ByteBlock shot = window->Snapshot();
  // The snapshot size is the 54-byte header plus 1168-byte rows × 463. With no border, the
  // snapshot matches the 389 × 463 client area.
  ASSERT_EQ(shot.size(), 54u + 1168u * 463u);
  EXPECT_GT(CountIn(shot, Area{0, 2, 80, 16}, kRed), 0);                    // the group's caption
  EXPECT_GT(CountIn(shot, Area{149, 124, 193, 148}, Rgb{255, 128, 0}), 0);  // the check box's text
  // A disabled box's text is its own grey (smoothed over black), never the system's lighter one.
  const Area help{7, 300, 200, 330};
  // Text pixels of box7 over black are equal-channel greys above 48. No channel anywhere in the
  // area exceeds 96, box7's own grey, so a lighter system disabled colour would fail this test.
  EXPECT_GT(CountIn(shot, help, [](Rgb p) { return p.r == p.g && p.g == p.b && p.r > 48; }), 0);
  EXPECT_EQ(CountIn(shot, help, [](Rgb p) { return p.r > 96 || p.g > 96 || p.b > 96; }), 0);
  const Rgb silver{198, 196, 215};
  // box1 spans (88, 26) to (88 + 90 - 1, 26 + 24 - 1) = (177, 49) in the client area. Both corners
  // must be the silver frame colour, while a point inside shows box1's black background.
  EXPECT_EQ(PixelOf(shot, 88, 26), silver);  // the corners of a bordered box
  EXPECT_EQ(PixelOf(shot, 177, 49), silver);
  EXPECT_EQ(PixelOf(shot, 92, 40), kBlack);  // inside it its own black
}

TEST_F(FormTest, ListRowsAreExactBytesAndTheSelectionFollowsItsEntry) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  // This makes three rows holding "项目0", "项目1" and "项目2" in column 0.
  for (int i = 0; i < 3; ++i) list.SetCell(list.AppendRow(), 0, "项目" + std::to_string(i));
  EXPECT_EQ(list.RowCount(), 3);
  EXPECT_EQ(driver::ShownCell(*window, "list", 2, 0), "项目2");
  list.SetCell(1, 2, "\xff\xfe");
  EXPECT_EQ(list.Cell(1, 2), "\xff\xfe");
  // Row 3 is past the last row (rows are 0 to 2), and reading it gives an empty string.
  EXPECT_EQ(list.Cell(3, 0), "");
  list.SelectRow(1);
  // With row 1 selected, inserting at 0 moves the selection with its entry to row 2. Deleting row
  // 0 brings it back to 1. Deleting the selected row itself clears the selection to -1.
  list.InsertRow(0, "条目");
  EXPECT_EQ(list.SelectedRow(), 2);
  EXPECT_EQ(list.Cell(2, 0), "项目1");
  list.DeleteRow(0);
  EXPECT_EQ(list.SelectedRow(), 1);
  list.DeleteRow(1);
  EXPECT_EQ(list.SelectedRow(), -1);
  // What a row shows is the cell decoded; a long cell shows its start and an ellipsis.
  list.SetCell(0, 0, "表格行");
  list.SetCell(0, 1, std::string(600, 'x'));
  EXPECT_EQ(driver::ShownCell(*window, "list", 0, 0), "表格行");
  // A 600-character cell shows as its first 512 characters followed by an ellipsis.
  EXPECT_EQ(driver::ShownCell(*window, "list", 0, 1), std::string(512, 'x') + "…");
  const std::string_view cells[] = {"a", "b", "c", "d"};
  // Four cells across three columns fill row 0 with a, b, c and row 1 with d. This gives two rows
  // and clears any selection.
  list.ReplaceRows(cells);
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.Cell(1, 0), "d");
  EXPECT_EQ(driver::ShownCell(*window, "list", 1, 0), "d");
  EXPECT_EQ(list.SelectedRow(), -1);
  EXPECT_EQ(driver::ShownSelectedRow(*window, "list"), -1);
}

TEST_F(FormTest, AlwaysOnTopGoesThroughTheWindowsZBand) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  // Reads WS_EX_TOPMOST straight from the window. This checks the real style bit independently of
  // the runtime's own AlwaysOnTop answer.
  auto topmost = [&] {
    return (win32::GetWindowLongPtrA(window.handle(), win32::GWL_EXSTYLE) & win32::WS_EX_TOPMOST) !=
           0;
  };
  EXPECT_FALSE(window->AlwaysOnTop());
  // Alternating the values checks both directions twice. A setter that only ever worked one way
  // would fail.
  for (bool onTop : {true, false, true, false}) {
    window->SetAlwaysOnTop(onTop);
    EXPECT_EQ(window->AlwaysOnTop(), onTop);
    EXPECT_EQ(topmost(), onTop);
    EXPECT_EQ(driver::ShownOnTop(*window), onTop);
  }
}

TEST_F(FormTest, AControlWithAnUnknownParentFailsTheLoad) {
  FormSpec form = SmallForm();
  ControlSpec label;
  label.name = "label1";
  label.kind = ControlKind::Label;
  label.parent = "group9";
  form.controls.push_back(label);
  // A parent that names no control makes LoadWindow return null rather than a partial window.
  EXPECT_EQ(LoadWindow(form), nullptr);
}

// A form with one control of each kind that raises an event, and a popup menu of two items.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
FormSpec EventSourcesForm() {
  // Uses non-ASCII control and menu names. Binding sources are matched against them exactly, so
  // "列表框2" or "保存" name nothing.
  FormSpec form = SmallForm();
  // clang-format off
  form.controls = {
    {.name = "button1", .kind = ControlKind::PushButton, .left = 8, .top = 8, .width = 60, .height = 24, .text = "确定"},
    {.name = "check1", .kind = ControlKind::CheckBox, .left = 8, .top = 40, .width = 60, .height = 24, .text = "选项"},
    {.name = "label1", .kind = ControlKind::Label, .left = 8, .top = 72, .width = 60, .height = 24, .text = "说明"},
    {.name = "列表框1", .kind = ControlKind::ListView, .left = 80, .top = 8, .width = 200, .height = 100, .columns = {{"名称", 100, Align::Left}}},
    {.name = "timer1", .kind = ControlKind::Timer},
  };
  // clang-format on
  form.menus = {{"菜单", {"打开", "关闭"}}};
  return form;
}
#pragma GCC diagnostic pop

TEST_F(FormTest, ABindingThatNamesNothingFailsTheLoad) {
  struct Case {
    const char* name;
    Event event;
    Text source;
    bool loads;
  };
  const Case cases[] = {
      {"created, no source", Event::Created, "", true},
      {"click on a push button", Event::Clicked, "button1", true},
      {"click on a check box", Event::Clicked, "check1", true},
      {"left click on a list view", Event::ListLeftClick, "列表框1", true},
      {"right click on a list view", Event::ListRightClick, "列表框1", true},
      {"menu item", Event::MenuItem, "关闭", true},
      {"timer tick", Event::TimerTick, "timer1", true},
      {"created with a source", Event::Created, "button1", false},
      {"click on a missing control", Event::Clicked, "button2", false},
      {"click on a misspelt name", Event::Clicked, "button1 ", false},
      {"click on a label", Event::Clicked, "label1", false},
      {"click on a list view", Event::Clicked, "列表框1", false},
      {"click without a source", Event::Clicked, "", false},
      {"list click on a button", Event::ListLeftClick, "button1", false},
      {"list click on a missing list", Event::ListRightClick, "列表框2", false},
      {"missing menu item", Event::MenuItem, "保存", false},
      {"menu name as an item", Event::MenuItem, "菜单", false},
      {"tick of a missing timer", Event::TimerTick, "timer2", false},
      {"tick of a button", Event::TimerTick, "button1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormSpec form = EventSourcesForm();
    // Counts how often the Created handler runs. A refused form must run it zero times, and a
    // loaded form exactly once.
    int created = 0;
    form.bindings = {{Event::Created, "", [&created](Window&) { ++created; }},
                     {c.event, c.source, [](Window&) {}}};
    // Counting program windows before the load lets a refused case prove that no window was made.
    const int windowsBefore = driver::ProgramWindowCount();
    LoadedWindow window(form);
    EXPECT_EQ(static_cast<bool>(window), c.loads);
    if (c.loads) {
      EXPECT_EQ(created, 1);
    } else {
      // Refused before anything is made: no window, no handler run.
      EXPECT_EQ(created, 0);
      EXPECT_EQ(driver::ProgramWindowCount(), windowsBefore);
    }
  }
}

TEST_F(FormTest, EveryBindingIsCheckedNotOnlyTheFirst) {
  FormSpec form = EventSourcesForm();
  // The third binding names "另存", which is no item of the menu. The load fails even though the
  // first two bindings are valid.
  form.bindings = {{Event::Clicked, "button1", [](Window&) {}},
                   {Event::MenuItem, "打开", [](Window&) {}},
                   {Event::MenuItem, "另存", [](Window&) {}}};
  EXPECT_EQ(LoadWindow(form), nullptr);
  // Without the bad third binding, the same form loads.
  form.bindings.pop_back();
  LoadedWindow window(form);
  EXPECT_TRUE(window);
}

}  // namespace
}  // namespace runtime::test
