// How the runtime starts Qt: with the program's name alone, and on the xcb platform where the
// session offers an X server and nobody chose a Qt platform; Qt's own texts follow the locale
// without turning the layout of the forms around.
#include <string>
#include <vector>

#include "platform/runtime/internal/QtApplication.h"
#include "tests/platform/runtime/TestWindow.h"

namespace runtime::test {
namespace {

struct SessionCase {
  const char* what;
  const char* display;
  const char* chosenPlatform;
  std::vector<std::string> arguments;
};

TEST(QtApplicationTest, QtGetsTheProgramNameAloneOrTheXcbPlatform) {
  const std::vector<std::string> alone{"tool"};
  const std::vector<std::string> xcb{"tool", "-platform", "xcb"};
  const SessionCase cases[] = {
      {"X session", ":0", nullptr, xcb},
      {"Wayland session with XWayland", ":1", nullptr, xcb},
      {"empty platform choice", ":0", "", xcb},
      {"the user chose Wayland", ":0", "wayland", alone},
      {"the user chose offscreen", ":0", "offscreen", alone},
      {"no X server", nullptr, nullptr, alone},
      {"empty display name", "", nullptr, alone},
      {"no X server, xcb chosen", nullptr, "xcb", alone},
  };
  for (const SessionCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(internal::QtArguments("tool", c.display, c.chosenPlatform), c.arguments);
  }
}

class QtTranslationsTest : public RuntimeTest {
 protected:
  void TearDown() override {
    UseLocale("");
    Initialise();
  }
};

// Hebrew and Arabic translations ask Qt for right-to-left layout; the forms stay as placed.
TEST_F(QtTranslationsTest, RightToLeftTranslationsLeaveTheFormsLeftToRight) {
  for (const char* locale : {"he_IL", "ar_EG", "zh_CN"}) {
    SCOPED_TRACE(locale);
    UseLocale(locale);
    EXPECT_TRUE(internal::InstallQtTranslations());
    Initialise();
    LoadedWindow window(SmallForm());
    ASSERT_TRUE(window);
    ProcessEvents();
    EXPECT_TRUE(LaidOutLeftToRight(*window));
  }
}

}  // namespace
}  // namespace runtime::test
