// The runtime's Win32 backend on real windows: a form's window and styles, texts as bytes,
// control places, colours and the silver frame on the pixels of a snapshot, the list view's rows
// and selection, the integer box's filter and rewrite through window messages, clicks, and the
// refusal of a form whose binding names nothing. (The window settings, the message loop and the
// last-window rule are tested on both backends through the test driver.) Needs a display (Wine
// on an X server).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/windows/internal/Handles.h"
#include "platform/runtime/windows/internal/Win32.h"

namespace runtime {
namespace {

using internal::ToSystem;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kYellow{255, 255, 0};

// A window loaded for one test and destroyed at its end.
class LoadedWindow {
 public:
  // LoadWindow can return nullptr; handle_ then stays null, and IsWindow(nullptr) is false, so the
  // destructor skips DestroyWindow. The same check covers a window the test already destroyed.
  explicit LoadedWindow(const FormSpec& form) : window_(LoadWindow(form)) {
    if (window_ != nullptr) handle_ = ToSystem(window_->Handle());
  }
  ~LoadedWindow() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
    WaitWithEvents(1);
  }
  LoadedWindow(const LoadedWindow&) = delete;
  LoadedWindow& operator=(const LoadedWindow&) = delete;

  Window* operator->() const { return window_; }
  HWND handle() const { return handle_; }
  explicit operator bool() const { return window_ != nullptr; }
  // The child window of a control, found by its place in the client area (inside a group box
  // for the group box's children).
  HWND ChildAt(int x, int y) const {
    POINT point{x, y};
    HWND child = ChildWindowFromPointEx(handle_, point, CWP_SKIPINVISIBLE);
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    if (std::wstring(className) != L"RuntimeGroupBox") return child;
    MapWindowPoints(handle_, child, &point, 1);
    HWND inner = ChildWindowFromPointEx(child, point, CWP_SKIPINVISIBLE);
    return inner != nullptr ? inner : child;
  }

 private:
  Window* window_;
  HWND handle_ = nullptr;
};

class FormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Initialise(); }
};

// The caption's bytes come back as wide text decoded with code page 936, as the caption test
// checks.
FormSpec SmallForm(int width = 300, int height = 200) {
  FormSpec form;
  form.caption = "测试窗口";
  form.width = width;
  form.height = height;
  return form;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Outer size 389 x 463. Controls whose parent is "group1" are placed relative to the group box, so
// their client-area tops are 2 greater. "dialog1" and "timer1" have no place or size. "box2" is
// the integer box, and "buffer" is hidden.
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
    {.name = "check1", .kind = ControlKind::CheckBox, .left = 149, .top = 124, .width = 44, .height = 24, .text = "置顶", .textColor = Rgb{255, 128, 0}, .backColor = kBlack, .align = Align::Left, .checked = true},
    {.name = "list", .kind = ControlKind::ListView, .left = 0, .top = 147, .width = 384, .height = 150, .textColor = kYellow, .backColor = kBlack,
     .columns = {{"项目名称", 100, Align::Left}, {"数量比例", 70, Align::Center}, {"数值大小", 70, Align::Center}}},
    {.name = "box7", .kind = ControlKind::EditBox, .left = 7, .top = 300, .width = 368, .height = 96, .text = "第一行\r\n第二行", .textColor = Rgb{96, 96, 96}, .backColor = kBlack, .align = Align::Left, .multiline = true, .border = false, .disabled = true},
    {.name = "bar1", .kind = ControlKind::StatusBar, .left = 0, .top = 411, .width = 383, .height = 20, .panels = {{60, "面板一号："}, {40, ""}, {150, "第三个面板"}}},
    {.name = "dialog1", .kind = ControlKind::FileDialog, .text = "*.txt"},
    {.name = "timer1", .kind = ControlKind::Timer},
  };
  // clang-format on
  return form;
}
#pragma GCC diagnostic pop

// The buffer is zeroed, so a failed read yields an empty string. Text longer than 255 wide
// characters is cut.
std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// The pixel at (x, y) from the top of a snapshot's bottom-up 24-bit rows.
Rgb PixelOf(const bytes::ByteBlock& shot, int x, int y) {
  const int width = static_cast<int>(bytes::ByteBlockView::ReadLe32(shot.data() + 18));
  const int height = static_cast<int>(bytes::ByteBlockView::ReadLe32(shot.data() + 22));
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  const std::uint8_t* at = shot.data() + 54 + static_cast<std::size_t>(height - 1 - y) * stride +
                           static_cast<std::size_t>(x) * 3;
  return Rgb{at[2], at[1], at[0]};
}

// Right and bottom are exclusive, as in a Win32 RECT; an empty or inverted area counts 0.
template <class Predicate>
int CountIn(const bytes::ByteBlock& shot, RECT area, Predicate predicate) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += predicate(PixelOf(shot, x, y)) ? 1 : 0;
  }
  return count;
}

// Matches all three channels exactly, so it only suits colours drawn without smoothing.
int CountIn(const bytes::ByteBlock& shot, RECT area, Rgb colour) {
  return CountIn(shot, area, [colour](Rgb pixel) { return pixel == colour; });
}

TEST_F(FormWindowTest, WindowIsCentredWithItsOuterSizeStylesAndCaption) {
  struct Case {
    Border border;
    bool taskbar;
    DWORD styleOn;
    DWORD styleOff;
    DWORD exOn;
  };
  // The framed case must show on the taskbar and offer minimise but neither maximise nor resizing.
  // The borderless case is a popup without caption, and WS_EX_TOOLWINDOW keeps it off the taskbar.
  const Case cases[] = {
      {Border::FixedSingle, true, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
       WS_MAXIMIZEBOX | WS_THICKFRAME | WS_POPUP, 0},
      {Border::None, false, WS_POPUP, WS_CAPTION, WS_EX_TOOLWINDOW},
  };
  for (const Case& c : cases) {
    FormSpec form = SmallForm(389, 463);
    form.border = c.border;
    form.taskbar = c.taskbar;
    LoadedWindow window(form);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Width(), 389);
    EXPECT_EQ(window->Height(), 463);
    // Centring uses integer halving of the screen's free space with the outer size, not the client
    // size.
    EXPECT_EQ(window->Left(), (GetSystemMetrics(SM_CXSCREEN) - 389) / 2);
    EXPECT_EQ(window->Top(), (GetSystemMetrics(SM_CYSCREEN) - 463) / 2);
    EXPECT_TRUE(window->Visible());
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window.handle(), GWL_STYLE));
    const auto ex = static_cast<DWORD>(GetWindowLongPtrW(window.handle(), GWL_EXSTYLE));
    EXPECT_EQ(style & c.styleOn, c.styleOn);
    EXPECT_EQ(style & c.styleOff, 0u);
    EXPECT_EQ(ex & c.exOn, c.exOn);
    EXPECT_EQ(window->GetBorder(), c.border);
    EXPECT_EQ(TextOf(window.handle()), L"\u6d4b\u8bd5\u7a97\u53e3");  // GBK read as code page 936
  }
}

TEST_F(FormWindowTest, TextsReadBackAsTheBytesWritten) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  // The set includes byte sequences that are not valid text ("\xff\xfe", the lone lead byte
  // "\xb0"), a mnemonic '&' and mixed line ends. Each must come back byte for byte from every
  // text-bearing control, hidden or disabled.
  const std::string texts[] = {"", "文本", " ", "a&b", "\xff\xfe", "名\xb0", "中\r\n文\r行\n"};
  for (const char* name : {"label1", "box1", "add", "buffer", "check1", "box7", "group1"}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(name) + " <- \"" + text + "\"");
      window->Get(name).SetText(text);
      EXPECT_EQ(window->Get(name).GetText(), text);
    }
  }
  window->Get("box1").SetText("表格行");
  // box1 sits at client (88, 26) inside group1, so this probes 10 pixels into it.
  EXPECT_EQ(TextOf(window.ChildAt(88 + 10, 26 + 10)), L"\u8868\u683c\u884c");
  // box7 keeps the last text of the loop, so writing box1 must not touch it.
  EXPECT_EQ(window->Get("box7").GetText(), "中\r\n文\r行\n");
  EXPECT_EQ(window->Dialog("dialog1").FileName(), "*.txt");
}

TEST_F(FormWindowTest, ControlsArePlacedInTheirParentsAndKeepTheirSettings) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  struct Case {
    const char* name;
    RECT inParent;
    POINT inClient;
  };
  // inParent is left, top, right, bottom relative to the parent; inClient is the top-left relative
  // to the form's client area. These differ by the group's top of 2 for group1's children only.
  const Case cases[] = {
      {"group1", {0, 2, 382, 122}, {0, 2}},         {"label1", {16, 24, 72, 48}, {16, 26}},
      {"box1", {88, 24, 178, 48}, {88, 26}},        {"add", {184, 90, 244, 114}, {184, 92}},
      {"check1", {149, 124, 193, 148}, {149, 124}}, {"list", {0, 147, 384, 297}, {0, 147}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Control& control = window->Get(c.name);
    EXPECT_EQ(control.Left(), c.inParent.left);
    EXPECT_EQ(control.Top(), c.inParent.top);
    EXPECT_EQ(control.Width(), c.inParent.right - c.inParent.left);
    EXPECT_EQ(control.Height(), c.inParent.bottom - c.inParent.top);
    // The probe is 2 pixels inside the control so the edge of a neighbour is not hit.
    // MapWindowPoints then converts the screen rectangle, read as two POINTs, to client
    // coordinates.
    HWND child = window.ChildAt(c.inClient.x + 2, c.inClient.y + 2);
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, window.handle(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, c.inClient.x);
    EXPECT_EQ(rect.top, c.inClient.y);
  }
  // The status bar lies along the bottom of the client area, as wide as it.
  RECT client{};
  GetClientRect(window.handle(), &client);
  // The bar was declared 383 wide at top 411, yet it must span the whole client width while
  // keeping its height of 20.
  HWND bar = window.ChildAt(5, client.bottom - 5);
  RECT barRect{};
  GetWindowRect(bar, &barRect);
  EXPECT_EQ(barRect.right - barRect.left, client.right);
  EXPECT_EQ(barRect.bottom - barRect.top, 20);
  // A control inside a hidden group box keeps its own setting.
  window->Get("group1").SetVisible(false);
  // Visible reports the control's own setting, not whether its parent shows it.
  EXPECT_TRUE(window->Get("box1").Visible());
  EXPECT_FALSE(window->Get("buffer").Visible());
  EXPECT_TRUE(window->Get("box7").Disabled());
  EXPECT_TRUE(window->Get("check1").Checked());
}

TEST_F(FormWindowTest, ColoursAndTheSilverFrameAreOnThePixels) {
  FormSpec form = ControlsForm();
  // 389 x 463 at 24 bits gives a stride of 1168, which the size assertion checks.
  form.border = Border::None;  // snapshot and client area coincide
  form.bindings = {{Event::Created, "", [](Window&) { EnableTheming(3); }}};
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  WaitWithEvents(50);
  const bytes::ByteBlock shot = window->Snapshot();
  ASSERT_EQ(shot.size(), 54u + 1168u * 463u);
  EXPECT_GT(CountIn(shot, RECT{0, 2, 80, 16}, kRed), 0);                    // the group's caption
  EXPECT_GT(CountIn(shot, RECT{149, 124, 193, 148}, Rgb{255, 128, 0}), 0);  // the check box's text
  // A disabled box's text is its own grey (smoothed over black), never the system's lighter one.
  const RECT help{7, 300, 200, 330};
  EXPECT_GT(CountIn(shot, help, [](Rgb p) { return p.r == p.g && p.g == p.b && p.r > 48; }), 0);
  // 96 is box7's own text channel, so text smoothed over black never exceeds it, while a lighter
  // system grey would.
  EXPECT_EQ(CountIn(shot, help, [](Rgb p) { return p.r > 96 || p.g > 96 || p.b > 96; }), 0);
  const Rgb silver{198, 196, 215};
  // box1 spans client (88, 26) to (178, 50) exclusive, so (88, 26) and (177, 49) are its two
  // opposite corner pixels.
  EXPECT_EQ(PixelOf(shot, 88, 26), silver);  // the corners of a bordered box
  EXPECT_EQ(PixelOf(shot, 177, 49), silver);
  EXPECT_EQ(PixelOf(shot, 92, 40), kBlack);  // inside it its own black
}

TEST_F(FormWindowTest, ListRowsAreExactBytesAndTheSelectionFollowsItsEntry) {
  LoadedWindow window(ControlsForm());
  ASSERT_TRUE(window);
  ListView& list = window->List("list");
  // The list starts at client (0, 147), so (10, 200) lies inside it.
  HWND view = window.ChildAt(10, 200);
  // AppendRow returns the new row's index, which SetCell then fills.
  for (int i = 0; i < 3; ++i) list.SetCell(list.AppendRow(), 0, "项目" + std::to_string(i));
  EXPECT_EQ(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0), 3);
  list.SetCell(1, 2, "\xff\xfe");
  EXPECT_EQ(list.Cell(1, 2), "\xff\xfe");
  // Reading past the last row gives an empty string.
  EXPECT_EQ(list.Cell(3, 0), "");
  list.SelectRow(1);
  // Inserting above the selection moves it from 1 to 2 with its entry "项目1". Deleting row 0 moves
  // it back to 1. Deleting the selected row itself leaves no selection (-1).
  list.InsertRow(0, "条目");
  EXPECT_EQ(list.SelectedRow(), 2);
  EXPECT_EQ(list.Cell(2, 0), "项目1");
  list.DeleteRow(0);
  EXPECT_EQ(list.SelectedRow(), 1);
  list.DeleteRow(1);
  EXPECT_EQ(list.SelectedRow(), -1);
  // What a row shows is the cell decoded; a long cell shows its start and "…".
  list.SetCell(0, 0, "表格行");
  list.SetCell(0, 1, std::string(600, 'x'));
  wchar_t shown[1024] = {};
  // The same item is reused for both columns of row 0, since wParam 0 names the row.
  LVITEMW item{};
  item.iSubItem = 0;
  item.pszText = shown;
  item.cchTextMax = 1024;
  SendMessageW(view, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(std::wstring(shown), L"\u8868\u683c\u884c");
  item.iSubItem = 1;
  SendMessageW(view, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
  // 600 bytes display as their first 512 characters followed by U+2026.
  EXPECT_EQ(std::wstring(shown), std::wstring(512, L'x') + L"\u2026");
  const std::string_view cells[] = {"a", "b", "c", "d"};
  // Cells fill rows of the three declared columns in order, so "a", "b", "c" form row 0 and "d"
  // starts row 1, giving 2 rows. Replacing the rows also clears the selection.
  list.ReplaceRows(cells);
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.Cell(1, 0), "d");
  EXPECT_EQ(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(list.SelectedRow(), -1);
}

TEST_F(FormWindowTest, IntegerBoxFiltersTypedCharactersAndRewritesOnFocusOut) {
  struct Case {
    const wchar_t* typed;
    const char* beforeFocusOut;
    const char* afterFocusOut;
  };
  const Case cases[] = {
      {L"007", "007", "7"},      {L"1a2-3 4", "12-34", "12"},
      {L"0", "0", ""},           {L"99999999999", "99999999999", "2147483647"},
      {L"\u4e2d\u6587", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beforeFocusOut);
    // Each case gets a fresh window so no text carries over between cases.
    LoadedWindow window(ControlsForm());
    ASSERT_TRUE(window);
    HWND box = window.ChildAt(200 + 10, 26 + 10);
    SetFocus(box);
    for (const wchar_t* unit = c.typed; *unit != L'\0'; ++unit) {
      // Each UTF-16 unit goes as its own WM_CHAR with a repeat count of 1.
      SendMessageW(box, WM_CHAR, *unit, 1);
    }
    EXPECT_EQ(window->Get("box2").GetText(), c.beforeFocusOut);
    // Moving focus to box1 is what triggers the rewrite.
    SetFocus(window.ChildAt(88 + 10, 26 + 10));
    EXPECT_EQ(window->Get("box2").GetText(), c.afterFocusOut);
  }
}

TEST_F(FormWindowTest, ClicksRunTheirBindingsWithTheNewState) {
  std::vector<std::string> seen;
  FormSpec form = ControlsForm();
  form.bindings = {
      {Event::Clicked, "add", [&seen](Window&) { seen.push_back("add"); }},
      {Event::Clicked, "check1",
       [&seen](Window& window) {
         seen.push_back(window.Get("check1").Checked() ? "checked" : "unchecked");
       }},
  };
  LoadedWindow window(form);
  ASSERT_TRUE(window);
  // "add" is at client (184, 92) and "check1" at (149, 124). check1 starts checked, so the two
  // clicks give "unchecked" then "checked", read inside the binding after the state changed.
  SendMessageW(window.ChildAt(184 + 5, 92 + 5), BM_CLICK, 0, 0);
  SendMessageW(window.ChildAt(149 + 5, 124 + 5), BM_CLICK, 0, 0);
  SendMessageW(window.ChildAt(149 + 5, 124 + 5), BM_CLICK, 0, 0);
  window->Get("check1").SetChecked(false);  // no binding for a state set by the system
  EXPECT_EQ(seen, (std::vector<std::string>{"add", "unchecked", "checked"}));
}

TEST_F(FormWindowTest, ABindingThatNamesNothingMakesNoWindow) {
  // Counts every top-level window of this thread, so a refused form is seen to leave none behind,
  // even briefly created ones.
  const auto windows = [] {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND, LPARAM counter) {
          ++*reinterpret_cast<int*>(counter);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
  };
  const int before = windows();
  for (const Binding& binding :
       {Binding{Event::Clicked, "label1", {}}, Binding{Event::TimerTick, "timer2", {}},
        Binding{Event::MenuItem, "保存", {}}}) {
    FormSpec form = ControlsForm();
    form.bindings = {binding};
    EXPECT_EQ(LoadWindow(form), nullptr);
    EXPECT_EQ(windows(), before);
  }
}

}  // namespace
}  // namespace runtime
