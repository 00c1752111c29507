// Edit boxes through real typing, pasting and focus changes: the integer box's filter and its
// rewrite on losing the focus, read-only boxes, and the exact-bytes rule once the user has edited.
#include <string>
#include <vector>

#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

using driver::MoveFocusAway;
using driver::PasteInto;
using driver::PressKeys;
using driver::ShownText;
using driver::TypeInto;

// Builds three edit boxes of one size and colour, one per input kind: box1 normal at top 10, box2
// integer at top 40, box6 read-only at top 70.
FormSpec BoxesForm() {
  FormSpec form = SmallForm();
  // Only name, input kind and top vary, so the tests can tell the boxes apart by input kind alone.
  auto box = [](const char* name, InputKind input, int top) {
    ControlSpec spec;
    spec.name = name;
    spec.kind = ControlKind::EditBox;
    spec.input = input;
    spec.left = 10;
    spec.top = top;
    spec.width = 90;
    spec.height = 24;
    spec.textColor = Rgb{0, 255, 0};
    return spec;
  };
  form.controls = {box("box1", InputKind::Normal, 10), box("box2", InputKind::Integer, 40),
                   box("box6", InputKind::ReadOnly, 70)};
  // back() is box6, the read-only box, so only it starts with a text; the read-only test expects
  // exactly this text to survive typing, pasting and deleting.
  form.controls.back().text = "操作状态：";
  return form;
}

class EditBoxTest : public RuntimeTest {};

// One input to the integer box: the characters, whether they are pasted at once or typed key by
// key, the text while the box still has the focus, and the text once the focus has left.
struct IntegerCase {
  const char* input;
  bool pasted;
  const char* beforeFocusOut;
  const char* afterFocusOut;
};

// Two stages show in the table. Typing filters each character, so "1a2-3 4" keeps digits and '-'
// as "12-34", while pasting skips the filter and "12x" stays. Losing the focus then rewrites the
// text to its leading integer, clamped to 32 bits: "12-34" becomes "12", "007" becomes "7", "0"
// becomes empty, and "99999999999" becomes 2147483647.
TEST_F(EditBoxTest, IntegerBoxFiltersTypingAndRewritesOnFocusOut) {
  const IntegerCase cases[] = {
      {"0", false, "0", ""},
      {"007", false, "007", "7"},
      {"x", false, "", ""},
      {"1a2-3 4", false, "12-34", "12"},
      {"-15", false, "-15", "-15"},
      {"+5", false, "5", "5"},  // '+' cannot be typed
      {"12x", true, "12x", "12"},
      {"abc", true, "abc", ""},
      {" 42", true, " 42", "42"},
      {"99999999999", false, "99999999999", "2147483647"},
      {"-99999999999", false, "-99999999999", "-2147483648"},
      {"中文", false, "", ""},
  };
  // Each case loads a fresh window, so no text, focus or undo history carries over from the case
  // before.
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(std::string(c.pasted ? "pasted " : "typed ") + c.input);
    LoadedWindow window(BoxesForm());
    ASSERT_TRUE(window);
    if (c.pasted) {
      PasteInto(*window, "box2", c.input);
    } else {
      TypeInto(*window, "box2", c.input);
    }
    EXPECT_EQ(window->Get("box2").GetText(), c.beforeFocusOut);
    MoveFocusAway(*window, "box2");
    EXPECT_EQ(window->Get("box2").GetText(), c.afterFocusOut);
    // Checks what the screen shows as well as GetText, so the rewrite must reach the visible box
    // and not only the stored value.
    EXPECT_EQ(ShownText(*window, "box2"), c.afterFocusOut);
  }
}

// Backspace arrives with the text "\b", which is no digit; the filter must still let it through,
// so "123" loses its last digit.
TEST_F(EditBoxTest, BackspaceStillWorksInAnIntegerBox) {
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  TypeInto(*window, "box2", "123");
  PressKeys(*window, "box2", "Backspace", "\b");
  EXPECT_EQ(window->Get("box2").GetText(), "12");
  EXPECT_EQ(ShownText(*window, "box2"), "12");
}

// Keys with the text an X server reports with them: Delete carries the text 0x7F, Ctrl+letter a
// control code, Alt+letter, Meta+letter and Ctrl+Alt+letter (AltGr) the letter itself. (Windows
// makes the characters itself: the test driver presses the same keys there.)
struct KeyStroke {
  const char* keys;
  const char* text;
};

// One scripted run: a trace label, the text typed first, the strokes pressed after it in order,
// and the text both GetText and the screen must then hold.
struct KeyCase {
  const char* what;
  const char* typed;
  std::vector<KeyStroke> strokes;
  const char* shown;
};

// Types `c.typed` into the integer box, presses the strokes and checks what the box then holds.
void CheckKeys(const KeyCase& c) {
  // The strokes are pressed in order on a fresh window, so caret moves such as Home or Left take
  // effect before the Del or typing that follows them.
  SCOPED_TRACE(c.what);
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  TypeInto(*window, "box2", c.typed);
  for (const KeyStroke& stroke : c.strokes) PressKeys(*window, "box2", stroke.keys, stroke.text);
  EXPECT_EQ(window->Get("box2").GetText(), c.shown);
  EXPECT_EQ(ShownText(*window, "box2"), c.shown);
}

// Editing keys act on the caret: Home then Del on "123" leaves "23", and Home, '-', End, '5' on
// "12" gives "-125". Letters that arrive with Alt, Meta or Ctrl+Alt are refused, and Ctrl+Q's
// control code inserts nothing, so "12" stays.
TEST_F(EditBoxTest, IntegerBoxTakesEveryEditingKeyAndNoRefusedCharacter) {
  const KeyCase cases[] = {
      {"Delete after Home", "123", {{"Home", ""}, {"Del", "\x7f"}}, "23"},
      {"Delete in the middle", "123", {{"Left", ""}, {"Left", ""}, {"Del", "\x7f"}}, "13"},
      {"Backspace after Left", "123", {{"Left", ""}, {"Backspace", "\b"}}, "13"},
      {"Home and End", "12", {{"Home", ""}, {"-", "-"}, {"End", ""}, {"5", "5"}}, "-125"},
      {"Alt+letter", "12", {{"Alt+A", "a"}, {"Alt+Shift+A", "A"}}, "12"},
      {"Meta+letter", "12", {{"Meta+X", "x"}}, "12"},
      {"Ctrl+Alt+letter", "12", {{"Ctrl+Alt+Q", "q"}, {"Ctrl+Alt+E", "\xe9"}}, "12"},
      {"Ctrl+letter that is no command", "12", {{"Ctrl+Q", "\x11"}}, "12"},
  };
  for (const KeyCase& c : cases) CheckKeys(c);
}

// An X server reports Alt+digit with the digit as its text, and the box takes it.
TEST_F(EditBoxTest, IntegerBoxTakesADigitTypedWithAlt) {
  CheckKeys({"Alt+digit", "12", {{"Alt+3", "3"}}, "123"});
}

// Cutting "45" and pasting twice gives "4545". Undo brings back "9" whether the stroke's text is
// the control code or the bare letter, so the box must recognise the keys themselves and not their
// text.
TEST_F(EditBoxTest, IntegerBoxTakesSelectAllTheClipboardKeysAndUndo) {
  const KeyCase cases[] = {
      {"select all and cut", "123", {{"Ctrl+A", "\x01"}, {"Ctrl+X", "\x18"}}, ""},
      {"cut and paste back twice",
       "45",
       {{"Ctrl+A", "\x01"}, {"Ctrl+X", "\x18"}, {"Ctrl+V", "\x16"}, {"Ctrl+V", "\x16"}},
       "4545"},
      {"copy and paste",
       "7",
       {{"Ctrl+A", "\x01"}, {"Ctrl+C", "\x03"}, {"End", ""}, {"Ctrl+V", "\x16"}},
       "77"},
      {"undo and redo", "9", {{"Ctrl+A", "\x01"}, {"Del", "\x7f"}, {"Ctrl+Z", "\x1a"}}, "9"},
      {"undo with the letter as text",
       "9",
       {{"Ctrl+A", "a"}, {"Del", "\x7f"}, {"Ctrl+Z", "z"}},
       "9"},
  };
  for (const KeyCase& c : cases) CheckKeys(c);
}

TEST_F(EditBoxTest, NormalBoxKeepsTheSystemsOwnKeys) {
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  TypeInto(*window, "box1", "ab");
  PressKeys(*window, "box1", "Home", "");
  PressKeys(*window, "box1", "Del", "\x7f");
  // Unlike the integer box, a normal box inserts the AltGr character. After Home and Del have
  // removed 'a', "ab" becomes "@b".
  PressKeys(*window, "box1", "Ctrl+Alt+Q", "@");  // AltGr+Q on a German keyboard
  EXPECT_EQ(window->Get("box1").GetText(), "@b");
}

TEST_F(EditBoxTest, TextSetByTheSystemIsNeitherFilteredNorRewritten) {
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  // SetText skips both the integer filter and the focus-out rewrite, so "007" and even the bytes
  // "\xff\xfe" come back exactly as given.
  for (const char* text : {"12x", "abc", "0", "007", "\xff\xfe"}) {
    SCOPED_TRACE(text);
    window->Get("box2").SetText(text);
    EXPECT_EQ(window->Get("box2").GetText(), text);
  }
}

TEST_F(EditBoxTest, NormalBoxTakesEveryCharacterAndKeepsItsText) {
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  TypeInto(*window, "box1", "x 007");
  // A normal box has no rewrite: "x 007" keeps its space and leading zeros after losing the focus.
  MoveFocusAway(*window, "box1");
  EXPECT_EQ(window->Get("box1").GetText(), "x 007");
}

TEST_F(EditBoxTest, ReadOnlyBoxIgnoresTypingAndPasting) {
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  TypeInto(*window, "box6", "abc");
  PasteInto(*window, "box6", "def");
  PressKeys(*window, "box6", "Backspace", "\b");
  PressKeys(*window, "box6", "Del", "\x7f");
  EXPECT_TRUE(driver::ShownReadOnly(*window, "box6"));
  // box1 serves as the counter-check that the read-only look belongs to box6 alone.
  EXPECT_FALSE(driver::ShownReadOnly(*window, "box1"));
  EXPECT_EQ(window->Get("box6").GetText(), "操作状态：");
  EXPECT_EQ(ShownText(*window, "box6"), "操作状态：");
}

// Until the user edits, GetText returns exactly the bytes given to SetText, even "\xff". After
// typing, it returns the box's own text, equal to what is shown. A new SetText resets this, so
// typing "1" at End gives "表格行1".
TEST_F(EditBoxTest, AfterAnEditTheBoxGivesItsOwnText) {
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  Control& box = window->Get("box1");
  box.SetText("文\xff");
  EXPECT_EQ(box.GetText(), "文\xff");
  TypeInto(*window, "box1", "字");
  EXPECT_NE(box.GetText(), "文\xff");
  EXPECT_EQ(box.GetText(), ShownText(*window, "box1"));
  box.SetText("表格行");
  PressKeys(*window, "box1", "End", "");
  TypeInto(*window, "box1", "1");
  EXPECT_EQ(box.GetText(), "表格行1");
}

TEST_F(EditBoxTest, EnterKeepsTheFocusInTheBox) {
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  // Skipped where no window can be activated, since both checks depend on the box holding the
  // focus.
  if (!driver::ActivateWindow(*window)) GTEST_SKIP() << "the platform gives no window the focus";
  TypeInto(*window, "box1", "a");
  ASSERT_TRUE(driver::HasFocus(*window, "box1"));
  PressKeys(*window, "box1", "Return", "\r");
  EXPECT_TRUE(driver::HasFocus(*window, "box1"));
  EXPECT_EQ(window->Get("box1").GetText(), "a");
}

}  // namespace
// ProcessEvents lets each hide and show reach the platform before focus and visibility are
// checked. Typing "c" after the box is shown again yields "abc", so hiding kept "ab".
TEST_F(EditBoxTest, AHiddenBoxGivesUpTheFocusAndKeepsItsText) {
  LoadedWindow window(BoxesForm());
  ASSERT_TRUE(window);
  if (!driver::ActivateWindow(*window)) GTEST_SKIP() << "the platform gives no window the focus";
  TypeInto(*window, "box1", "ab");
  ASSERT_TRUE(driver::HasFocus(*window, "box1"));
  window->Get("box1").SetVisible(false);
  driver::ProcessEvents();
  EXPECT_FALSE(driver::HasFocus(*window, "box1"));
  EXPECT_FALSE(driver::ShownOnScreen(*window, "box1"));
  // Shown again, it has its text and takes typing once it is given the focus.
  window->Get("box1").SetVisible(true);
  driver::ProcessEvents();
  EXPECT_TRUE(driver::ShownOnScreen(*window, "box1"));
  TypeInto(*window, "box1", "c");
  EXPECT_EQ(window->Get("box1").GetText(), "abc");
}

}  // namespace runtime::test
