/*
 * Builds and shows the picture of a layered window. Compose draws the window's back image and each
 * tagged child into a window-sized ARGB bitmap. It then either hands that bitmap to the caller, or
 * presents it and keeps it in Kit().cachedComposite when the window is the caret host. Present
 * copies an image into a 32-bit DIB section, can draw the caret on top, and pushes the result with
 * UpdateLayeredWindow. The blink timer re-presents the cached composite with the caret on or off,
 * so blinking never recomposes the controls.
 */
#include "uikit/Compose.h"

#include "platform/win32/Gdi.h"
#include "platform/win32/Timer.h"
#include "platform/win32/Window.h"
#include "uikit/GdiplusOwner.h"
#include "uikit/KitState.h"
#include "uikit/LayeredImageHost.h"
#include "uikit/SkinnedControls.h"

namespace uikit {

namespace {
// Length in pixels of the caret line, used both to centre it and to place its end.
constexpr float kCaretLength = 12;
}

void Compose(win32::HWND window, gdiplus::GpImage** canvas, ComposeMode mode) {
  win32::RECT rect{};
  win32::GetWindowRect(window, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;

  gdiplus::GpBitmap* bitmap = nullptr;
  // Stride 0 with a null scan0 makes GDI+ allocate the pixels itself.
  gdiplus::GdipCreateBitmapFromScan0(width, height, 0, gdiplus::PixelFormat32bppARGB, nullptr,
                                     &bitmap);
  if (bitmap == nullptr) {
    // A window that is gone or has no area: the blink must not show an outdated picture.
    KitState& kit = Kit();
    if (window == kit.caretHost) kit.cachedComposite.reset();
    return;
  }
  gdiplus::GpGraphics* graphics = nullptr;
  gdiplus::GdipGetImageGraphicsContext(bitmap, &graphics);

  auto* back = reinterpret_cast<gdiplus::GpImage*>(win32::GetPropA(window, kBackImageProperty));
  if (back != nullptr) {
    gdiplus::REAL canvasWidth = 0;
    gdiplus::REAL canvasHeight = 0;
    gdiplus::GdipGetImageDimension(bitmap, &canvasWidth, &canvasHeight);
    // The back image is stretched to fill the whole canvas.
    gdiplus::GdipDrawImageRect(graphics, back, 0, 0, canvasWidth, canvasHeight);
  }
  // From the top of the Z order down, so lower controls are painted over higher ones.
  for (win32::HWND child = win32::GetWindow(window, win32::GW_CHILD); child != nullptr;
       child = win32::GetWindow(child, win32::GW_HWNDNEXT)) {
    // Only children carrying kTypeProperty are drawn; other children are skipped.
    if (win32::GetPropA(child, kTypeProperty) != nullptr)
      DrawSkinnedControl(window, child, graphics);
  }

  // The bitmap goes to the caller through *canvas; nothing is presented or cached.
  if (mode == ComposeMode::ReturnCanvas) {
    if (canvas != nullptr) *canvas = bitmap;
    gdiplus::GdipDeleteGraphics(graphics);
    return;
  }
  Present(window, bitmap, false);
  KitState& kit = Kit();
  if (window == kit.caretHost) {
    // The caret-free composite is kept so the blink timer can present it again with the caret.
    kit.cachedComposite.reset(bitmap);
  } else {
    // Bitmaps of other windows are not reused, so they are freed once shown.
    gdiplus::GdipDisposeImage(bitmap);
  }
  gdiplus::GdipDeleteGraphics(graphics);
}

void Present(win32::HWND window, gdiplus::GpImage* image, bool caret) {
  if (!win32::IsWindow(window) || image == nullptr) return;
  win32::RECT rect{};
  win32::GetWindowRect(window, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;

  win32::HDC windowDc = win32::GetWindowDC(window);
  win32::HDC memoryDc = win32::CreateCompatibleDC(windowDc);

  win32::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(win32::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: rows bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = win32::BI_RGB;
  // Four bytes per pixel, for example 200 x 100 gives 80,000.
  info.bmiHeader.biSizeImage = static_cast<win32::DWORD>(width * height * 32 / 8);
  win32::HBITMAP dib =
      win32::CreateDIBSection(memoryDc, &info, win32::DIB_RGB_COLORS, nullptr, nullptr, 0);
  win32::HGDIOBJ previous = win32::SelectObject(memoryDc, dib);

  gdiplus::GpGraphics* graphics = nullptr;
  gdiplus::GdipCreateFromHDC(memoryDc, &graphics);
  win32::UINT imageWidth = 0;
  win32::UINT imageHeight = 0;
  gdiplus::GdipGetImageWidth(image, &imageWidth);
  gdiplus::GdipGetImageHeight(image, &imageHeight);
  // The image is drawn at its own size and is not stretched to the window.
  gdiplus::GdipDrawImageRect(graphics, image, 0, 0, static_cast<gdiplus::REAL>(imageWidth),
                             static_cast<gdiplus::REAL>(imageHeight));
  // The caret is drawn only on this copy, so the cached composite stays free of it.
  if (caret) DrawCaret(window, Kit().caretControl, graphics);
  gdiplus::GdipDeleteGraphics(graphics);

  win32::SIZE size{width, height};
  win32::POINT source{0, 0};
  win32::BLENDFUNCTION blend{win32::AC_SRC_OVER, 0, 255, win32::AC_SRC_ALPHA};
  win32::UpdateLayeredWindow(window, windowDc, nullptr, &size, memoryDc, &source, 0, &blend,
                             win32::ULW_ALPHA);

  // The DIB is deselected before it is deleted, and the DC's previous bitmap is restored.
  win32::SelectObject(memoryDc, previous);
  win32::DeleteObject(dib);
  win32::DeleteDC(memoryDc);
  win32::ReleaseDC(window, windowDc);
}

void DrawCaret(win32::HWND window, win32::HWND control, gdiplus::GpGraphics* graphics) {
  win32::RECT rect{};
  win32::GetWindowRect(control, &rect);
  const int height = rect.bottom - rect.top;
  win32::POINT corner{rect.left, rect.top};
  win32::ScreenToClient(window, &corner);
  win32::POINT caret{0, 0};
  win32::GetCaretPos(&caret);
  // The line is centred in the control; the caret's own vertical place is not used.
  const auto x = static_cast<int>(double(corner.x) + double(caret.x) + 5.0);
  // Centring: a control 24 pixels high puts the line's top (24 − 12) / 2 = 6 below corner.y.
  const auto y = static_cast<int>(double(corner.y) + (double(height) - kCaretLength) / 2.0);

  // ToArgb(0, 255) gives opaque black.
  const OwnedPen pen = MakeThinPen(ToArgb(0, 255));
  gdiplus::GdipDrawLine(graphics, pen.get(), gdiplus::REAL(x), gdiplus::REAL(y), gdiplus::REAL(x),
                        gdiplus::REAL(y) + kCaretLength);
}

void OnBlinkTimer(win32::HWND window, win32::UINT /*message*/, win32::UINT_PTR id,
                  win32::DWORD /*time*/) {
  if (id != kBlinkTimerId) return;
  KitState& kit = Kit();
  // Nothing happens until Compose has cached a composite for the caret host.
  if (window != kit.caretHost || kit.caretControl == nullptr || !kit.cachedComposite) return;
  // Masking first keeps the phase at 0 or 1 and then flips it: 0 becomes 1, 1 becomes 0, and a
  // stray 2 becomes 1.
  kit.blinkPhase = (kit.blinkPhase & 1) ^ 1;
  Present(kit.caretHost, kit.cachedComposite.get(), kit.blinkPhase != 0);
}

gdiplus::ARGB ToArgb(win32::COLORREF color, int alpha) {
  const gdiplus::ARGB r = win32::GetRValue(color);
  const gdiplus::ARGB g = win32::GetGValue(color);
  const gdiplus::ARGB b = win32::GetBValue(color);
  // COLORREF holds 0x00BBGGRR; this rebuilds it as 0xAARRGGBB, so RGB(255, 128, 0) with alpha 255
  // becomes 0xFFFF8000.
  return (b + g * 256 + r * 65536) | static_cast<gdiplus::ARGB>(alpha) << 24;
}

}  // namespace uikit
