// What the kit's tests share on the platform interfaces alone.
#include "tests/uikit/KitTestBasics.h"

#include "platform/win32/Window.h"
#include "uikit/FrameDimension.h"
#include "uikit/Kit.h"

namespace kit_test {

namespace {

// The window class that TestWindow creates its windows from; it is registered on first use.
constexpr char kTestClass[] = "UikitTestWindow";

void RegisterTestClass() {
  // Registration happens once per process. If RegisterClassExA fails, the flag stays false and the
  // next call tries again.
  static bool registered = false;
  if (registered) return;
  win32::WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  // Windows of this class only get default message handling.
  wc.lpfnWndProc = win32::DefWindowProcA;
  wc.hInstance = win32::GetModuleHandleA(nullptr);
  wc.lpszClassName = kTestClass;
  registered = win32::RegisterClassExA(&wc) != 0;
}

}  // namespace

void StartKit() {
  static bool started = false;
  // The first call always starts the kit. Later calls start it again only when the frame dimension
  // has been freed, for example after a test ran KitExit.
  if (!started || uikit::FrameDimension() == nullptr) uikit::KitStartup();
  started = true;
}

TestWindow::TestWindow(int x, int y, int width, int height, win32::DWORD exStyle) {
  RegisterTestClass();
  handle_ = win32::CreateWindowExA(exStyle, kTestClass, "", win32::WS_POPUP, x, y, width, height,
                                   nullptr, nullptr, win32::GetModuleHandleA(nullptr), nullptr);
}

TestWindow::~TestWindow() {
  Destroy();
}

void TestWindow::Destroy() {
  // The window may already be gone (for example, destroyed with its parent). Clearing the handle
  // makes the destructor do nothing after an explicit Destroy.
  if (handle_ != nullptr && win32::IsWindow(handle_)) win32::DestroyWindow(handle_);
  handle_ = nullptr;
}

win32::HWND CreateChild(win32::HWND parent, const char* className, int x, int y, int width,
                        int height, const char* text) {
  RegisterTestClass();
  return win32::CreateWindowExA(0, className, text, win32::WS_CHILD | win32::WS_VISIBLE, x, y,
                                width, height, parent, nullptr, win32::GetModuleHandleA(nullptr),
                                nullptr);
}

std::uint32_t BitmapPixel(gdiplus::GpImage* image, int x, int y) {
  // The colour is preset so that a failed GdipBitmapGetPixel returns this value and not a
  // plausible pixel.
  gdiplus::ARGB color = 0xdeadbeef;
  gdiplus::GdipBitmapGetPixel(static_cast<gdiplus::GpBitmap*>(image), x, y, &color);
  return color;
}

bool ImageAlive(gdiplus::GpImage* image) {
  win32::UINT width = 0;
  // GDI+ refuses the width query once the image is disposed.
  return gdiplus::GdipGetImageWidth(image, &width) == gdiplus::Ok;
}

}  // namespace kit_test
