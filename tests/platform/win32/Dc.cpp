// GetWindowDC, GetDC, ReleaseDC, CreateCompatibleDC, DeleteDC.
#include "tests/platform/win32/Gdi.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Dc = Win32Test;

TEST_F(Win32Dc, WindowDcsAreReleasedOnce) {
  HWND w = MakeWindow();
  HDC window = GetWindowDC(w);
  HDC client = GetDC(w);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(client, nullptr);
  // A window DC and a client DC of the same window are distinct handles.
  EXPECT_NE(window, client);
  EXPECT_EQ(ReleaseDC(w, window), 1);
  // A DC is released once. A second release of the same handle returns 0.
  EXPECT_EQ(ReleaseDC(w, window), 0);
  EXPECT_EQ(ReleaseDC(w, client), 1);
  HDC screen = GetDC(nullptr);  // null: the screen
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  // A null DC is not released, even for a valid window.
  EXPECT_EQ(ReleaseDC(w, nullptr), 0);
}

TEST_F(Win32Dc, NoDcForAWindowThatIsGone) {
  HWND w = MakeWindow();
  DestroyWindow(w);
  SetLastError(0);
  EXPECT_EQ(GetWindowDC(w), nullptr);
  // The destroyed window's handle is refused with ERROR_INVALID_WINDOW_HANDLE. GetDC refuses it
  // the same way.
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(GetDC(w), nullptr);
}

TEST_F(Win32Dc, ADcOutlivesItsWindowUntilReleased) {
  HWND w = MakeWindow();
  HDC dc = GetWindowDC(w);
  DestroyWindow(w);
  // The DC stays usable after its window is gone: a memory DC can still be made from it.
  HDC memory = CreateCompatibleDC(dc);
  EXPECT_NE(memory, nullptr);
  EXPECT_TRUE(DeleteDC(memory));
  // Releasing it still succeeds although the window handle is dead.
  EXPECT_EQ(ReleaseDC(w, dc), 1);
}

TEST_F(Win32Dc, MemoryDcs) {
  HWND w = MakeWindow();
  HDC window = GetWindowDC(w);
  HDC a = CreateCompatibleDC(window);
  HDC b = CreateCompatibleDC(nullptr);  // compatible with the screen
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // A memory DC is deleted, not released.
  EXPECT_EQ(ReleaseDC(w, a), 0);
  EXPECT_TRUE(DeleteDC(a));
  // A deleted memory DC cannot be deleted again.
  EXPECT_FALSE(DeleteDC(a));
  EXPECT_TRUE(DeleteDC(b));
  EXPECT_FALSE(DeleteDC(nullptr));
  EXPECT_EQ(ReleaseDC(w, window), 1);
}

TEST_F(Win32Dc, AMemoryDcStartsWithAOneByOneMonochromeBitmapAndAFont) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = DibInfo(2, 2);
  // Selecting a DIB into the DC is how the test gets back the bitmap the DC started with.
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  HGDIOBJ original = SelectObject(dc, dib);
  ASSERT_NE(original, nullptr);
  BITMAP bitmap{};
  // GetObjectA returns the number of bytes it wrote, here the whole BITMAP.
  EXPECT_EQ(GetObjectA(original, sizeof bitmap, &bitmap), int(sizeof bitmap));
  EXPECT_EQ(bitmap.bmWidth, 1);
  EXPECT_EQ(bitmap.bmHeight, 1);
  EXPECT_EQ(bitmap.bmBitsPixel, 1);
  // The initial bitmap exposes no pixel memory.
  EXPECT_EQ(bitmap.bmBits, nullptr);
  EXPECT_NE(SelectedFont(dc), nullptr);
  // Selecting the original back returns the DIB and frees it for DeleteObject. The DC is deleted
  // last.
  EXPECT_EQ(SelectObject(dc, original), dib);
  EXPECT_TRUE(DeleteObject(dib));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(Win32Dc, SelectedDibOnlyForA32BitDibInAMemoryDc) {
  HWND w = MakeWindow();
  HDC window = GetWindowDC(w);
  HDC dc = CreateCompatibleDC(window);
  SelectedBits surface;
  // The helper yields pixels only for a 32-bit DIB selected into a memory DC. The DC's initial 1 x
  // 1 bitmap, a window DC and a null DC all give false.
  EXPECT_FALSE(SelectedDib(dc, &surface));  // the 1 x 1 stock bitmap
  EXPECT_FALSE(SelectedDib(window, &surface));
  EXPECT_FALSE(SelectedDib(nullptr, &surface));
  BITMAPINFO info = DibInfo(5, 3);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, dib);
  ASSERT_TRUE(SelectedDib(dc, &surface));
  EXPECT_EQ(surface.bits, bits);
  EXPECT_EQ(surface.width, 5);
  EXPECT_EQ(surface.height, 3);
  // 5 pixels of 4 bytes each give a stride of 20.
  EXPECT_EQ(surface.stride, 20);
  // DibInfo(5, 3) gives a positive height, which is a bottom-up DIB.
  EXPECT_TRUE(surface.bottomUp);
  BITMAPINFO rgb = DibInfo(5, 3, 24);
  HBITMAP dib24 = CreateDIBSection(dc, &rgb, DIB_RGB_COLORS, nullptr, nullptr, 0);
  SelectObject(dc, dib24);
  // A 24-bit DIB is selected into a memory DC here, and the helper still refuses it.
  EXPECT_FALSE(SelectedDib(dc, &surface));
  SelectObject(dc, old);
  DeleteObject(dib);
  DeleteObject(dib24);
  DeleteDC(dc);
  // After DeleteDC, the dead handle reports no font.
  EXPECT_EQ(SelectedFont(dc), nullptr);
  ReleaseDC(w, window);
}

}  // namespace
}  // namespace win32test
