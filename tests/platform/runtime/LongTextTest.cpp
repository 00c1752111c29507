// A single-line edit box given a text far longer than it lays out at once: it keeps the whole
// text, gives back exactly the bytes it was given while unedited, shows every part of the text as
// the cursor moves through it (Home, End, word by word), and gives back exactly what the user made
// of it after an edit, also after select all. The box may show the whole text or a part of it
// around the cursor: what it shows is always found in the text where the cursor is.
#include <string>

#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/platform/runtime/LongTexts.h"
#include "tests/support/driver/Driver.h"

namespace runtime::test {
namespace {

using driver::PressKeys;

// The part of `whole` the box shows: where it starts in the whole text (npos when it is not
// found there), how long it is, and where the cursor is in the whole text.
struct ShownPart {
  std::size_t start{std::string::npos};
  std::size_t length{0};
  std::size_t cursor{std::string::npos};
};

ShownPart PartOf(Window& window, const std::string& whole) {
  const std::string shown = driver::ShownText(window, "box");
  ShownPart part;
  part.start = whole.find(shown);
  part.length = shown.size();
  if (part.start != std::string::npos) {
    part.cursor = part.start + driver::ShownTextBeforeCursor(window, "box").size();
  }
  return part;
}

class LongTextTest : public RuntimeTest {};

TEST_F(LongTextTest, WholeBytesComeBackWhileUnedited) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  // Bytes GBK cannot decode after the text: they show as something else but come back as they
  // were.
  const std::string valid = LongText(100000);
  const std::string text = valid + "\xFF\x80\x81";
  window->Get("box").SetText(text);
  EXPECT_EQ(window->Get("box").GetText(), text);
  const std::string shown = driver::ShownText(*window, "box");
  ASSERT_GE(shown.size(), 1000u);
  EXPECT_EQ(shown.substr(0, 1000), valid.substr(0, 1000)) << "the box shows the text's start";
  // Moving through it is no edit.
  PressKeys(*window, "box", "End", "");
  PressKeys(*window, "box", "Home", "");
  EXPECT_EQ(window->Get("box").GetText(), text);
}

TEST_F(LongTextTest, HomeAndEndShowTheEndsOfTheText) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongText(50000);
  window->Get("box").SetText(text);
  PressKeys(*window, "box", "End", "");
  ShownPart part = PartOf(*window, text);
  ASSERT_NE(part.start, std::string::npos);
  EXPECT_EQ(part.start + part.length, text.size()) << "the box shows the text's end";
  EXPECT_EQ(part.cursor, text.size());
  PressKeys(*window, "box", "Home", "");
  part = PartOf(*window, text);
  EXPECT_EQ(part.start, 0u) << "the box shows the text's start";
  EXPECT_EQ(part.cursor, 0u);
}

TEST_F(LongTextTest, MovingWordByWordShowsEveryPart) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongWords(3000);
  window->Get("box").SetText(text);
  std::size_t reached = 0;
  for (int press = 1; press <= 1500; ++press) {
    PressKeys(*window, "box", "Ctrl+Right", "");
    if (press % 100 != 0) continue;
    const ShownPart part = PartOf(*window, text);
    ASSERT_NE(part.start, std::string::npos) << "the box shows a part of its text";
    // Each step goes to the start of the next word.
    EXPECT_EQ(part.cursor, static_cast<std::size_t>(press) * kWordBytes);
    EXPECT_GT(part.cursor, reached);
    reached = part.cursor;
  }
  EXPECT_EQ(window->Get("box").GetText(), text);
}

TEST_F(LongTextTest, AnEditFarIntoTheTextReachesTheWholeText) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  std::string expected = LongWords(3000);
  window->Get("box").SetText(expected);
  for (int press = 0; press < 1200; ++press) PressKeys(*window, "box", "Ctrl+Right", "");
  const ShownPart part = PartOf(*window, expected);
  ASSERT_NE(part.start, std::string::npos);
  ASSERT_EQ(part.cursor, 1200 * kWordBytes);
  driver::TypeInto(*window, "box", "XYZ");
  PressKeys(*window, "box", "Backspace", "\b");
  expected.insert(part.cursor, "XY");
  EXPECT_EQ(window->Get("box").GetText(), expected);
  // Then to the end and one more character there.
  PressKeys(*window, "box", "End", "");
  driver::TypeInto(*window, "box", "!");
  EXPECT_EQ(window->Get("box").GetText(), expected + "!");
}

TEST_F(LongTextTest, SelectAllCoversTheWholeText) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongText(30000);
  Control& box = window->Get("box");
  box.SetText(text);

  PressKeys(*window, "box", "Ctrl+A", "\x01");
  PressKeys(*window, "box", "Ctrl+C", "\x03");
  EXPECT_EQ(driver::ClipboardText(), text);
  // A key that changes nothing keeps the whole text.
  PressKeys(*window, "box", "Left", "");
  EXPECT_EQ(box.GetText(), text);

  PressKeys(*window, "box", "Ctrl+A", "\x01");
  driver::TypeInto(*window, "box", "abc");
  EXPECT_EQ(box.GetText(), "abc");

  box.SetText(text);
  PressKeys(*window, "box", "End", "");
  PressKeys(*window, "box", "Ctrl+A", "\x01");
  PressKeys(*window, "box", "Backspace", "\b");
  EXPECT_EQ(box.GetText(), "");

  box.SetText(text);
  PressKeys(*window, "box", "Ctrl+A", "\x01");
  PressKeys(*window, "box", "Ctrl+X", "\x18");
  EXPECT_EQ(box.GetText(), "");
  EXPECT_EQ(driver::ClipboardText(), text);
}

// A selection the user makes by hand covers only what the box shows, even all of it.
TEST_F(LongTextTest, SelectionByHandCoversWhatTheBoxShows) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongText(30000);
  window->Get("box").SetText(text);
  PressKeys(*window, "box", "Ctrl+A", "\x01");
  PressKeys(*window, "box", "Right", "");
  const ShownPart part = PartOf(*window, text);
  ASSERT_NE(part.start, std::string::npos);
  driver::SelectAllShown(*window, "box");  // as a drag over all that is shown would
  driver::TypeInto(*window, "box", "q");
  std::string expected = text;
  expected.replace(part.start, part.length, "q");
  EXPECT_EQ(window->Get("box").GetText(), expected);
}

}  // namespace
}  // namespace runtime::test
