// DefWindowProcA: text, font, closing, WM_IME_CHAR and hit tests.
#include <cstring>

#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32DefaultProcedure = Win32Test;

TEST_F(Win32DefaultProcedure, TextMessages) {
  HWND w = MakeWindow();
  EXPECT_EQ(DefWindowProcA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("window")), TRUE);
  // "window" has six characters.
  EXPECT_EQ(DefWindowProcA(w, WM_GETTEXTLENGTH, 0, 0), 6);
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  // With a size of 0 the message returns 0 and leaves the buffer untouched.
  EXPECT_EQ(DefWindowProcA(w, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
  EXPECT_EQ(buffer[0], 'x');  // a zero size writes nothing
  // A buffer of 4 holds three characters and the terminating zero; the result counts the
  // characters copied, 3.
  EXPECT_EQ(DefWindowProcA(w, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
  EXPECT_STREQ(buffer, "win");
  // A null buffer copies nothing, whatever the size.
  EXPECT_EQ(DefWindowProcA(w, WM_GETTEXT, 4, 0), 0);
  // Setting a null text clears it, so the length becomes 0.
  EXPECT_EQ(DefWindowProcA(w, WM_SETTEXT, 0, 0), TRUE);
  EXPECT_EQ(DefWindowProcA(w, WM_GETTEXTLENGTH, 0, 0), 0);
}

// A font is a control's to keep: the default procedure keeps none, the built-in controls keep
// theirs, each its own.
TEST_F(Win32DefaultProcedure, TheDefaultProcedureKeepsNoFontTheControlsDo) {
  HWND top = MakeWindow();
  HFONT font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Face");
  EXPECT_EQ(SendMessageA(top, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE), 0);
  // The default procedure ignores WM_SETFONT, so WM_GETFONT still answers 0.
  EXPECT_EQ(SendMessageA(top, WM_GETFONT, 0, 0), 0);
  for (const char* cls : {"EDIT", "BUTTON"}) {
    HWND a = CreateWindowExA(0, cls, "", WS_CHILD, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
    HWND b = CreateWindowExA(0, cls, "", WS_CHILD, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
    EXPECT_EQ(SendMessageA(a, WM_GETFONT, 0, 0), 0) << cls;  // the system font
    // WM_SETFONT returns 0 even for a control that keeps the font.
    EXPECT_EQ(SendMessageA(a, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE), 0) << cls;
    EXPECT_EQ(SendMessageA(a, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font)) << cls;
    // The second control still answers 0: each control keeps its own font.
    EXPECT_EQ(SendMessageA(b, WM_GETFONT, 0, 0), 0) << cls;
    DestroyWindow(a);
    DestroyWindow(b);
  }
  DeleteObject(font);
}

TEST_F(Win32DefaultProcedure, CloseDestroysTheWindow) {
  HWND w = MakeWindow();
  EXPECT_EQ(SendMessageA(w, WM_CLOSE, 0, 0), 0);
  EXPECT_FALSE(IsWindow(w));
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().back().window, w);
  EXPECT_EQ(Log().back().message, WM_NCDESTROY);  // the last message a window gets
}

TEST_F(Win32DefaultProcedure, NcCreateSetsTheTextOnlyThroughTheDefaultProcedure) {
  // The hook answers WM_NCCREATE with TRUE, so creation goes on but DefWindowProcA never sees the
  // message. The window text is set in DefWindowProcA.
  SetHook([](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_NCCREATE) return LRESULT(TRUE);  // answered without DefWindowProcA
    return std::nullopt;
  });
  HWND w = CreateWindowExA(0, kClass, "ignored", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                           nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(GetWindowTextLengthA(w), 0);
}

TEST_F(Win32DefaultProcedure, ImeCharBecomesTwoCharsLeadByteFirst) {
  HWND w = MakeWindow();
  // Clearing the log first means only the WM_CHARs produced below are counted.
  Log().clear();
  // The lead byte is in the high byte of wParam, so 0xC4E3 becomes 0xC4 and then 0xE3. The single
  // byte 'a' becomes one WM_CHAR, three in all.
  DefWindowProcA(w, WM_IME_CHAR, 0xC4E3, 1);  // "你"
  DefWindowProcA(w, WM_IME_CHAR, 'a', 1);
  Pump();  // sent or posted
  const std::vector<Recorded> chars = Find(w, WM_CHAR);
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[0].wParam, 0xC4u);
  EXPECT_EQ(chars[1].wParam, 0xE3u);
  EXPECT_EQ(chars[2].wParam, WPARAM('a'));
}

TEST_F(Win32DefaultProcedure, HitTest) {
  HWND w = MakeWindow(WS_POPUP, 0, 10, 10, 20, 20);
  // MAKELPARAM packs x into the low word and y into the high word. With the window these arguments
  // make, 15,15 falls in the client area and 30,15 outside the window.
  EXPECT_EQ(DefWindowProcA(w, WM_NCHITTEST, 0, MAKELPARAM(15, 15)), HTCLIENT);
  EXPECT_EQ(DefWindowProcA(w, WM_NCHITTEST, 0, MAKELPARAM(30, 15)), HTNOWHERE);
}

TEST_F(Win32DefaultProcedure, BadWindow) {
  // A null window gets 0 instead of a text length.
  EXPECT_EQ(DefWindowProcA(nullptr, WM_GETTEXTLENGTH, 0, 0), 0);
}

}  // namespace
}  // namespace win32test
