#pragma once
// What the kit's tests share on the platform interfaces alone (no Qt, so these build for Windows
// too): the kit started once per process, plain top-level and child test windows (destroyed with
// their object), and what GDI+ says of an image.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gdiplus/Gdiplus.h"
#include "platform/win32/Types.h"

namespace kit_test {

// KitStartup once per test process (and again after a test ran KitExit).
void StartKit();

// A test that runs with the kit started: one fixture for the tests of one suite in several files.
class KitStarted : public ::testing::Test {
 protected:
  void SetUp() override { StartKit(); }
};

// A top-level popup window of a plain class, at (x, y) on the screen, of the given outer size.
class TestWindow {
 public:
  TestWindow(int x, int y, int width, int height, win32::DWORD exStyle = 0);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  win32::HWND handle() const { return handle_; }
  operator win32::HWND() const { return handle_; }
  // Destroys the window now (the destructor then does nothing).
  void Destroy();

 private:
  win32::HWND handle_{nullptr};
};

// A child window of `parent` at (x, y) in the parent's client area.
win32::HWND CreateChild(win32::HWND parent, const char* className, int x, int y, int width,
                        int height, const char* text = "");

// The pixel of a GDI+ bitmap, 0xAARRGGBB as GDI+ gives it.
std::uint32_t BitmapPixel(gdiplus::GpImage* image, int x, int y);

// True while GDI+ still knows the image (it has not been disposed).
bool ImageAlive(gdiplus::GpImage* image);

}  // namespace kit_test
