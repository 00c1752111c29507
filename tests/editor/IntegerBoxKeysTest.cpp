// An integer box under the key events of an X server, through the real Qt widgets: editing keys
// work, and no modifier lets a letter in.
#include <string>
#include <string_view>

#include "editor/WeaponBoxes.h"
#include "tests/editor/MainWindowHarness.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace editor::test {
namespace {

namespace rt = runtime::test;

// Keys as an X server reports them (Delete carries 0x7F; a letter with Alt, Meta or Ctrl+Alt
// carries the letter): editing keys work, and no modifier lets a letter in.
TEST_F(MainWindowTest, IntegerBoxesTakeEditingKeysButNoModifiedLetter) {
  struct Stroke {
    const char* keys;
    const char* text;
  };
  const Stroke strokes[] = {{"Home", ""},        {"Del", "\x7f"},      {"Alt+A", "a"},
                            {"Meta+B", "b"},     {"Ctrl+Alt+C", "c"},  {"End", ""},
                            {"Backspace", "\b"}, {"Alt+Shift+D", "D"}, {"Alt+4", "4"}};
  for (std::size_t k = 1; k < kWeaponFieldCount; ++k) {
    const std::string_view box = WeaponBoxNames()[k];
    SCOPED_TRACE(std::string(box));
    window().Get(box).SetText({});
    rt::TypeInto(window(), box, "123");
    for (const Stroke& stroke : strokes) rt::PressKeys(window(), box, stroke.keys, stroke.text);
    EXPECT_EQ(rt::ShownText(window(), box), "24");
    rt::MoveFocusAway(window(), box);
    EXPECT_EQ(window().Get(box).GetText(), "24");
  }
}

}  // namespace
}  // namespace editor::test
