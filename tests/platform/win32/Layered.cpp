// UpdateLayeredWindow: the picture the window shows (premultiplied, rows in the right order), the
// move and size it carries, and the refusals.
#include <array>

#include "tests/platform/win32/Gdi.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Layered = Win32Test;

// A shown layered window: what it shows is its last UpdateLayeredWindow picture.
HWND MakeLayered(int width = 4, int height = 3) {
  HWND w = MakeWindow(WS_POPUP, 0, 50, 60, width, height);
  SetWindowLongPtrA(w, GWL_EXSTYLE, LONG_PTR(WS_EX_LAYERED));
  ShowWindow(w, SW_SHOWNA);
  return w;
}

TEST_F(Win32Layered, TheSourceDibBecomesThePicture) {
  HWND w = MakeLayered();
  Source source(4, 3);
  SIZE size{4, 3};
  POINT from{0, 0};
  BLENDFUNCTION blend = Blend();
  EXPECT_TRUE(
      UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, &from, 0, &blend, ULW_ALPHA));
  const Picture picture = ShownPicture(w);
  ASSERT_EQ(picture.width, 4);
  ASSERT_EQ(picture.height, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(picture.At(x, y), Expected(x, y)) << x << y;
  }
}

TEST_F(Win32Layered, TopDownDibsGiveTheSamePicture) {
  HWND w = MakeLayered();
  Source source(4, 3, false);
  SIZE size{4, 3};
  BLENDFUNCTION blend = Blend();
  EXPECT_TRUE(
      UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, nullptr, 0, &blend, ULW_ALPHA));
  const Picture picture = ShownPicture(w);
  ASSERT_EQ(picture.width, 4);
  EXPECT_EQ(picture.At(0, 0), Expected(0, 0));
  EXPECT_EQ(picture.At(3, 2), Expected(3, 2));
}

TEST_F(Win32Layered, ASourcePointPicksAPartOfTheDib) {
  HWND w = MakeLayered(2, 2);
  Source source(4, 3);
  SIZE size{2, 2};
  POINT from{1, 1};
  BLENDFUNCTION blend = Blend();
  EXPECT_TRUE(
      UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, &from, 0, &blend, ULW_ALPHA));
  const Picture picture = ShownPicture(w);
  ASSERT_EQ(picture.width, 2);
  EXPECT_EQ(picture.At(0, 0), Expected(1, 1));
  EXPECT_EQ(picture.At(1, 1), Expected(2, 2));
}

TEST_F(Win32Layered, APointAndASizeMoveAndSizeTheWindow) {
  HWND w = MakeLayered();
  Source source(4, 3);
  SIZE size{3, 2};
  POINT to{-20, 30};
  BLENDFUNCTION blend = Blend();
  Log().clear();

  EXPECT_TRUE(
      UpdateLayeredWindow(w, nullptr, &to, &size, source.dc, nullptr, 0, &blend, ULW_ALPHA));
  RECT r{};
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{-20, 30, -17, 32}));

  // Without point and size the window stays and the picture is the window's size.
  Source bigger(5, 5);
  EXPECT_TRUE(
      UpdateLayeredWindow(w, nullptr, nullptr, nullptr, bigger.dc, nullptr, 0, &blend, ULW_ALPHA));
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{-20, 30, -17, 32}));
  const Picture picture = ShownPicture(w);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
}

TEST_F(Win32Layered, ConstantAlphaScalesEveryChannel) {
  HWND w = MakeLayered(1, 1);
  Source source(1, 1);
  SIZE size{1, 1};
  BLENDFUNCTION blend = Blend(128);
  UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, nullptr, 0, &blend, ULW_ALPHA);
  const Picture picture = ShownPicture(w);
  ASSERT_EQ(picture.width, 1);
  const auto px = picture.At(0, 0);
  const auto full = Expected(0, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(px[i], (full[i] * 128 + 127) / 255) << i;
}

TEST_F(Win32Layered, OpaqueAndWithoutSourceAlpha) {
  HWND w = MakeLayered(1, 1);
  Source source(1, 1);
  SIZE size{1, 1};
  // Shown as it is, its colour not scaled by its alpha (whose own value the screen does not keep).
  const auto colour = [](std::array<std::uint8_t, 4> p) { return std::array{p[0], p[1], p[2]}; };
  const auto source00 = colour(Expected(0, 0));
  EXPECT_TRUE(
      UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, nullptr, 0, nullptr, ULW_OPAQUE));
  EXPECT_EQ(colour(ShownPicture(w).At(0, 0)), source00);
  BLENDFUNCTION constantOnly{AC_SRC_OVER, 0, 255, 0};  // per-pixel alpha ignored
  EXPECT_TRUE(UpdateLayeredWindow(w, nullptr, nullptr, &size, source.dc, nullptr, 0, &constantOnly,
                                  ULW_ALPHA));
  EXPECT_EQ(colour(ShownPicture(w).At(0, 0)), source00);
}

// What the system documents as unusable: a window that is not layered or not there, a source
// that holds no picture for the size asked, an unknown flag. Nothing changes.
TEST_F(Win32Layered, Refusals) {
  HWND layered = MakeLayered();
  HWND plain = MakeWindow(WS_POPUP, 0, 0, 0, 4, 3);
  Source source(4, 3);
  HDC empty = CreateCompatibleDC(nullptr);  // holds only the stock bitmap
  HWND gone = MakeLayered();
  DestroyWindow(gone);
  BLENDFUNCTION blend = Blend();
  SIZE size{4, 3};
  SIZE zero{0, 3};
  SIZE tooBig{5, 3};
  POINT off{1, 0};
  POINT negative{-1, 0};
  struct Case {
    const char* what;
    HWND window;
    SIZE* size;
    HDC source;
    POINT* from;
    BLENDFUNCTION* blend;
    DWORD flags;
  };
  const Case cases[] = {
      {"not layered", plain, &size, source.dc, nullptr, &blend, ULW_ALPHA},
      {"no window", gone, &size, source.dc, nullptr, &blend, ULW_ALPHA},
      {"no DIB selected", layered, &size, empty, nullptr, &blend, ULW_ALPHA},
      {"unknown flag", layered, &size, source.dc, nullptr, &blend, ULW_ALPHA | 0x100},
      {"zero size", layered, &zero, source.dc, nullptr, &blend, ULW_ALPHA},
      {"wider than the DIB", layered, &tooBig, source.dc, nullptr, &blend, ULW_ALPHA},
      {"source point runs off the DIB", layered, &size, source.dc, &off, &blend, ULW_ALPHA},
      {"negative source point", layered, &size, source.dc, &negative, &blend, ULW_ALPHA},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(UpdateLayeredWindow(c.window, nullptr, nullptr, c.size, c.source, c.from, 0,
                                     c.blend, c.flags))
        << c.what;
  }
  RECT r{};
  GetWindowRect(layered, &r);
  EXPECT_EQ(r, (RECT{50, 60, 54, 63}));
  DeleteDC(empty);
}

// The stand-in's own refusals, each with its error: made-up DCs (the system ignores the
// destination DC), a blend operation other than AC_SRC_OVER (the only one defined; the system
// takes any) and ULW_ALPHA without a blend function (the system reads through the null pointer).
TEST_F(Win32Layered, MadeUpDcsAndAMissingBlendAreRefused) {
  HWND layered = MakeLayered();
  HWND plain = MakeWindow(WS_POPUP, 0, 0, 0, 4, 3);
  Source source(4, 3);
  HWND gone = MakeLayered();
  DestroyWindow(gone);
  BLENDFUNCTION blend = Blend();
  BLENDFUNCTION badOp{1, 0, 255, AC_SRC_ALPHA};
  SIZE size{4, 3};
  SIZE tooBig{5, 3};
  struct Case {
    const char* what;
    HWND window;
    HDC destination;
    SIZE* size;
    HDC source;
    BLENDFUNCTION* blend;
    DWORD error;
  };
  const Case cases[] = {
      {"not layered", plain, nullptr, &size, source.dc, &blend, ERROR_INVALID_PARAMETER},
      {"no window", gone, nullptr, &size, source.dc, &blend, ERROR_INVALID_WINDOW_HANDLE},
      {"wider than the DIB", layered, nullptr, &tooBig, source.dc, &blend, ERROR_INVALID_PARAMETER},
      {"bad source DC", layered, nullptr, &size, reinterpret_cast<HDC>(0x10), &blend,
       ERROR_INVALID_HANDLE},
      {"bad destination DC", layered, reinterpret_cast<HDC>(0x10), &size, source.dc, &blend,
       ERROR_INVALID_HANDLE},
      {"bad blend operation", layered, nullptr, &size, source.dc, &badOp, ERROR_INVALID_PARAMETER},
      {"no blend", layered, nullptr, &size, source.dc, nullptr, ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(UpdateLayeredWindow(c.window, c.destination, nullptr, c.size, c.source, nullptr, 0,
                                     c.blend, ULW_ALPHA))
        << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

TEST_F(Win32Layered, TheHostsPresentSequence) {
  // Window DC, memory DC, zero-filled DIB, select, present, select back, delete: as the kit does
  // it for every picture.
  HWND w = MakeLayered(495, 331);
  HDC window = GetWindowDC(w);
  HDC memory = CreateCompatibleDC(window);
  BITMAPINFO info = DibInfo(495, 331);
  HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, dib);
  SIZE size{495, 331};
  POINT from{0, 0};
  BLENDFUNCTION blend = Blend();
  EXPECT_TRUE(UpdateLayeredWindow(w, window, nullptr, &size, memory, &from, 0, &blend, ULW_ALPHA));
  EXPECT_EQ(SelectObject(memory, previous), dib);
  EXPECT_TRUE(DeleteObject(dib));
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_EQ(ReleaseDC(w, window), 1);
  const Picture picture = ShownPicture(w);
  ASSERT_EQ(picture.width, 495);
  EXPECT_EQ(picture.At(494, 330), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace win32test
