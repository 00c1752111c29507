// The seam over the system's own functions: the thread's message queue is the loop, and what a
// window shows or a DC holds is asked of the system with the calls that exist for it.
#include "tests/platform/win32/Support.h"

#include <windows.h>

#include <chrono>
#include <cstring>

namespace {

// Outside the tests' namespace, where our Win32 names and the system's do not meet.
constexpr ::DWORD kCopy = SRCCOPY;
constexpr ::COLORREF kProbe = RGB(1, 2, 3);
const ::HWND kTopmost = HWND_TOPMOST;
const ::HWND kNotTopmost = HWND_NOTOPMOST;

}  // namespace

namespace win32test {

namespace {

::HWND Native(win32::HWND window) {
  return reinterpret_cast<::HWND>(window);
}

::HDC Native(win32::HDC dc) {
  return reinterpret_cast<::HDC>(dc);
}

void HandlePending() {
  ::MSG message{};
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));  // left for the loop that runs
      return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

// Input-method windows the system gives the thread by itself; they are not the test's to end.
bool IsSystemWindow(::HWND window) {
  char name[32] = {};
  ::GetClassNameA(window, name, sizeof name);
  return std::strcmp(name, "IME") == 0 || std::strcmp(name, "MSCTFIME UI") == 0;
}

::BOOL CALLBACK Collect(::HWND window, ::LPARAM windows) {
  if (!IsSystemWindow(window)) {
    reinterpret_cast<std::vector<win32::HWND>*>(windows)->push_back(
        reinterpret_cast<win32::HWND>(window));
  }
  return TRUE;
}

// The font a window draws with, selected into a screen DC for measuring.
class Measure {
 public:
  explicit Measure(win32::HWND window) : dc_(::GetDC(nullptr)) {
    auto font = reinterpret_cast<::HFONT>(::SendMessageA(Native(window), WM_GETFONT, 0, 0));
    if (font == nullptr) font = static_cast<::HFONT>(::GetStockObject(SYSTEM_FONT));
    old_ = ::SelectObject(dc_, font);
  }
  ~Measure() {
    ::SelectObject(dc_, old_);
    ::ReleaseDC(nullptr, dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  ::HDC dc() const { return dc_; }

 private:
  ::HDC dc_;
  ::HGDIOBJ old_;
};

}  // namespace

void Pump(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    HandlePending();
    if (milliseconds > 0) ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  } while (std::chrono::steady_clock::now() < end);
  HandlePending();
}

int RunLoop(void (*first)()) {
  first();
  ::MSG message{};
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

std::vector<win32::HWND> ThreadWindows() {
  std::vector<win32::HWND> windows;
  ::EnumThreadWindows(::GetCurrentThreadId(), Collect, reinterpret_cast<::LPARAM>(&windows));
  return windows;
}

// Read from the screen where the window is, the window raised above every other for the moment:
// what the system shows of a layered window is its picture, and Wine keeps the picture's alpha in
// what it hands back (on Windows the screen holds the picture blended over what lies behind it,
// which is black on an empty test desktop).
Picture ShownPicture(win32::HWND window) {
  Picture picture;
  ::RECT place{};
  if (!::IsWindowVisible(Native(window)) || !::GetWindowRect(Native(window), &place)) {
    return picture;
  }
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  if (width <= 0 || height <= 0) return picture;
  ::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first, as Picture holds it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::HDC memory = ::CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  ::HBITMAP dib = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ::HGDIOBJ old = ::SelectObject(memory, dib);
  // Above every window of the screen while it is read, then back in its band.
  const bool topmost = (::GetWindowLongPtrA(Native(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  const ::UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  if (!topmost) ::SetWindowPos(Native(window), kTopmost, 0, 0, 0, 0, keep);
  HandlePending();
  ::HDC screen = ::GetDC(nullptr);
  ::GdiFlush();
  if (::BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, kCopy)) {
    ::GdiFlush();
    picture.width = width;
    picture.height = height;
    const auto* bytes = static_cast<const std::uint8_t*>(bits);
    picture.bgra.assign(bytes, bytes + std::size_t(width) * std::size_t(height) * 4);
  }
  ::ReleaseDC(nullptr, screen);
  if (!topmost) ::SetWindowPos(Native(window), kNotTopmost, 0, 0, 0, 0, keep);
  ::SelectObject(memory, old);
  ::DeleteObject(dib);
  ::DeleteDC(memory);
  return picture;
}

bool SelectedDib(win32::HDC dc, SelectedBits* out) {
  if (out == nullptr) return false;
  ::HGDIOBJ bitmap = ::GetCurrentObject(Native(dc), OBJ_BITMAP);
  ::DIBSECTION section{};
  if (bitmap == nullptr || ::GetObjectA(bitmap, sizeof section, &section) != sizeof section ||
      section.dsBmih.biBitCount != 32) {
    return false;
  }
  const int width = int(section.dsBm.bmWidth);
  const int height = int(section.dsBm.bmHeight);
  const int stride = int(section.dsBm.bmWidthBytes);
  auto* bits = static_cast<std::uint8_t*>(section.dsBm.bmBits);
  if (bits == nullptr || width <= 0 || height <= 0) return false;
  // Which stored row the picture's top row is: a pixel set at (0, 0) through the DC tells.
  std::uint8_t* first = bits;
  std::uint8_t* last = bits + std::size_t(height - 1) * std::size_t(stride);
  std::uint8_t keptFirst[4];
  std::uint8_t keptLast[4];
  std::memcpy(keptFirst, first, 4);
  std::memcpy(keptLast, last, 4);
  std::memset(first, 0, 4);
  std::memset(last, 0, 4);
  ::GdiFlush();
  ::SetPixelV(Native(dc), 0, 0, kProbe);
  ::GdiFlush();
  const bool bottomUp = last[0] == 3 && last[1] == 2 && last[2] == 1;
  std::memcpy(first, keptFirst, 4);
  std::memcpy(last, keptLast, 4);
  *out = SelectedBits{bits, width, height, stride, bottomUp};
  return true;
}

win32::HGDIOBJ SelectedFont(win32::HDC dc) {
  return reinterpret_cast<win32::HGDIOBJ>(::GetCurrentObject(Native(dc), OBJ_FONT));
}

CaretPlace CaretOf() {
  ::GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!::GetGUIThreadInfo(::GetCurrentThreadId(), &info) || info.hwndCaret == nullptr) {
    return CaretPlace{};
  }
  const ::RECT& r = info.rcCaret;
  return CaretPlace{reinterpret_cast<win32::HWND>(info.hwndCaret),
                    win32::RECT{r.left, r.top, r.right, r.bottom}};
}

int TextWidth(win32::HWND window, const char* text) {
  Measure measure(window);
  ::SIZE size{};
  ::GetTextExtentPoint32A(measure.dc(), text, int(std::strlen(text)), &size);
  return size.cx;
}

int LineHeight(win32::HWND window) {
  Measure measure(window);
  ::TEXTMETRICA metrics{};
  ::GetTextMetricsA(measure.dc(), &metrics);
  return metrics.tmHeight;
}

}  // namespace win32test
