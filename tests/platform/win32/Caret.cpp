// CreateCaret, DestroyCaret, GetCaretPos, SetCaretPos, ShowCaret, HideCaret.
#include "platform/win32/Timer.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Caret = Win32Test;

TEST_F(Win32Caret, ACaretHasAnOwnerASizeAndAPlace) {
  HWND w = MakeWindow();
  EXPECT_TRUE(CreateCaret(w, nullptr, 1, 12));
  EXPECT_EQ(CaretOf().owner, w);
  EXPECT_EQ(CaretOf().rect, (RECT{0, 0, 1, 12}));
  POINT p{0xdead, 0xbeef};
  EXPECT_TRUE(GetCaretPos(&p));
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_TRUE(SetCaretPos(5, -6));
  EXPECT_TRUE(GetCaretPos(&p));
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, -6);
  EXPECT_EQ(CaretOf().rect, (RECT{5, -6, 6, 6}));
  EXPECT_TRUE(DestroyCaret());
  EXPECT_EQ(CaretOf().owner, nullptr);
}

// Hiding counts, but the count is not readable through the system's functions (StandIn.cpp reads
// the stand-in's); what both tell is who may act on the caret.
TEST_F(Win32Caret, OnlyTheOwnerShowsAndHidesTheCaret) {
  HWND w = MakeWindow();
  HWND other = MakeWindow();
  CreateCaret(w, nullptr, 1, 12);
  EXPECT_TRUE(ShowCaret(w));
  EXPECT_TRUE(HideCaret(nullptr));  // null: the caret's own window
  EXPECT_TRUE(HideCaret(w));
  EXPECT_FALSE(ShowCaret(other));
  EXPECT_FALSE(HideCaret(other));
  EXPECT_EQ(CaretOf().owner, w);
  DestroyCaret();
}

TEST_F(Win32Caret, OneCaretPerThread) {
  HWND a = MakeWindow();
  HWND b = MakeWindow();
  CreateCaret(a, nullptr, 1, 12);
  SetCaretPos(9, 9);
  EXPECT_TRUE(CreateCaret(b, nullptr, 2, 10));  // replaces a's caret
  EXPECT_EQ(CaretOf().owner, b);
  EXPECT_FALSE(ShowCaret(a));
  EXPECT_TRUE(ShowCaret(b));
  POINT p{};
  GetCaretPos(&p);
  EXPECT_EQ(p.x, 0);  // a new caret starts at the origin
  EXPECT_EQ(CaretOf().rect, (RECT{0, 0, 2, 10}));
  EXPECT_TRUE(DestroyCaret());
}

// No window owns a caret that is not there, so neither call acts on it.
TEST_F(Win32Caret, WithoutACaretNoneIsShownOrHidden) {
  DestroyCaret();
  EXPECT_FALSE(ShowCaret(nullptr));
  EXPECT_FALSE(HideCaret(nullptr));
}

TEST_F(Win32Caret, WithoutACaretNoneIsMadeForNoWindow) {
  DestroyCaret();
  EXPECT_EQ(CaretOf().owner, nullptr);
  EXPECT_FALSE(CreateCaret(nullptr, nullptr, 1, 1));
  EXPECT_FALSE(CreateCaret(reinterpret_cast<HWND>(0x10), nullptr, 1, 1));
  EXPECT_EQ(CaretOf().owner, nullptr);
}

TEST_F(Win32Caret, TheCaretGoesWithItsWindow) {
  HWND w = MakeWindow();
  CreateCaret(w, nullptr, 1, 12);
  DestroyWindow(w);
  EXPECT_EQ(CaretOf().owner, nullptr);
}

// The stand-in's stricter answers: with no caret, DestroyCaret and GetCaretPos fail and leave the
// point alone, and a caret's place needs somewhere to go (the system's documentation names no
// result for these).
TEST_F(Win32Caret, WithoutACaretDestroyAndGetCaretPosFail) {
  HWND owner = MakeWindow();
  CreateCaret(owner, nullptr, 1, 12);
  EXPECT_FALSE(GetCaretPos(nullptr));
  DestroyCaret();
  EXPECT_FALSE(DestroyCaret());
  POINT p{7, 8};
  EXPECT_FALSE(GetCaretPos(&p));
  EXPECT_EQ(p.x, 7);
  EXPECT_FALSE(SetCaretPos(1, 1));
  HWND w = MakeWindow();
  CreateCaret(w, nullptr, 1, 12);
  DestroyWindow(w);
  EXPECT_FALSE(GetCaretPos(&p));
  EXPECT_FALSE(DestroyCaret());
}

}  // namespace
}  // namespace win32test
