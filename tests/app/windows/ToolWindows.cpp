// The application shell's test seam on Windows, over the system's own functions: the thread's
// windows, a window timer on a message-only window of the seam's own for later actions, and a
// layered window's picture read back from the screen where the window is, compared with the PNG
// as the system's imaging component decodes it.
#include "tests/app/ToolWindows.h"

#include <wincodec.h>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Outside the tests' namespace, where our Win32 names and the system's do not meet.
const ::HWND kMessageOnly = HWND_MESSAGE;

constexpr wchar_t kLaterClass[] = L"AppTestRunLater";
constexpr ::UINT_PTR kLaterTimer = 1;
// A message number nothing posts: peeking for it lets the system bring its own windows up to date
// (window-manager and exposure events) without handing the tool any of its queued messages.
constexpr ::UINT kNothing = WM_APP + 0x3fff;
// The system's decoder and the tool's may round a premultiplied channel differently.
constexpr int kRounding = 1;

::HWND Native(win32::HWND window) {
  return reinterpret_cast<::HWND>(window);
}

// B, G, R, A bytes, top row first; for a read of the screen, which of its pixels the window
// itself shows (not covered by a window above it).
struct Picture {
  int width{0};
  int height{0};
  std::vector<std::uint8_t> bgra;
  std::vector<bool> own;
  bool empty() const { return width <= 0 || height <= 0; }
};

// --- Later actions -----------------------------------------------------------------------------

using Action = std::function<void()>;

// The action lives with its window: taken out when the timer ticks, freed with the window if the
// window goes first.
::LRESULT CALLBACK LaterProcedure(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const ::CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<::LONG_PTR>(create->lpCreateParams));
  } else if (message == WM_TIMER && wParam == kLaterTimer) {
    ::KillTimer(window, kLaterTimer);
    std::unique_ptr<Action> action(
        reinterpret_cast<Action*>(::SetWindowLongPtrW(window, GWLP_USERDATA, 0)));
    ::DestroyWindow(window);
    if (action != nullptr && *action) (*action)();
    return 0;
  } else if (message == WM_NCDESTROY) {
    delete reinterpret_cast<Action*>(::SetWindowLongPtrW(window, GWLP_USERDATA, 0));
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void RegisterLaterClass(::HINSTANCE instance) {
  ::WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (::GetClassInfoExW(instance, kLaterClass, &existing)) return;
  ::WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = LaterProcedure;
  wc.hInstance = instance;
  wc.lpszClassName = kLaterClass;
  ::RegisterClassExW(&wc);
}

// --- The screen --------------------------------------------------------------------------------

// Lets the system handle its own window events for `milliseconds`, the tool's queue untouched.
void Settle(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    ::MSG message{};
    ::PeekMessageW(&message, nullptr, kNothing, kNothing, PM_NOREMOVE);
    ::Sleep(5);
  } while (std::chrono::steady_clock::now() < end);
}

// A 32-bit top-down DIB section in a memory DC, freed with the object.
class Canvas {
 public:
  Canvas(int width, int height) : dc_(::CreateCompatibleDC(nullptr)) {
    ::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (bitmap_ != nullptr) old_ = ::SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    if (old_ != nullptr) ::SelectObject(dc_, old_);
    if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
    if (dc_ != nullptr) ::DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  ::HDC dc() const { return dc_; }
  const std::uint8_t* bits() const { return static_cast<const std::uint8_t*>(bits_); }
  bool ready() const { return bits_ != nullptr; }

 private:
  ::HDC dc_;
  ::HBITMAP bitmap_{nullptr};
  ::HGDIOBJ old_{nullptr};
  void* bits_{nullptr};
};

// The screen's pixels at the window's rectangle; empty when the window is hidden or has no area.
Picture ReadScreenAt(::HWND window) {
  Picture picture;
  ::RECT place{};
  if (!::IsWindowVisible(window) || !::GetWindowRect(window, &place)) return picture;
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  if (width <= 0 || height <= 0) return picture;
  Canvas canvas(width, height);
  if (!canvas.ready()) return picture;
  ::HDC screen = ::GetDC(nullptr);
  ::GdiFlush();
  const bool copied =
      ::BitBlt(canvas.dc(), 0, 0, width, height, screen, place.left, place.top, SRCCOPY) != 0;
  ::GdiFlush();
  ::ReleaseDC(nullptr, screen);
  if (!copied) return picture;
  picture.width = width;
  picture.height = height;
  picture.bgra.assign(canvas.bits(), canvas.bits() + std::size_t(width) * std::size_t(height) * 4);
  // What the windows above it cover, as the system stacks them, the screen shows of them instead.
  picture.own.assign(std::size_t(width) * std::size_t(height), true);
  for (::HWND above = ::GetWindow(window, GW_HWNDPREV); above != nullptr;
       above = ::GetWindow(above, GW_HWNDPREV)) {
    ::RECT cover{};
    if (!::IsWindowVisible(above) || !::GetWindowRect(above, &cover) ||
        !::IntersectRect(&cover, &cover, &place)) {
      continue;
    }
    for (int y = cover.top - place.top; y < cover.bottom - place.top; ++y) {
      for (int x = cover.left - place.left; x < cover.right - place.left; ++x) {
        picture.own[std::size_t(y) * std::size_t(width) + std::size_t(x)] = false;
      }
    }
  }
  return picture;
}

// --- The expected picture ----------------------------------------------------------------------

// The thread in a COM apartment for as long as the object lives (the tool's OLE start-up has
// usually made it one already; then this only counts).
class Apartment {
 public:
  Apartment() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~Apartment() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;

 private:
  ::HRESULT result_;
};

// One reference to a COM object, released with the owner.
template <class Interface>
class Reference {
 public:
  Reference() = default;
  ~Reference() {
    if (object_ != nullptr) object_->Release();
  }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  Interface** Out() { return &object_; }
  Interface* operator->() const { return object_; }
  Interface* get() const { return object_; }

 private:
  Interface* object_{nullptr};
};

// The PNG decoded by the system's imaging component into premultiplied B, G, R, A; empty when it
// cannot be decoded.
Picture DecodePremultiplied(bytes::ByteBlockView png) {
  Picture picture;
  Apartment apartment;
  Reference<::IWICImagingFactory> factory;
  Reference<::IWICStream> stream;
  Reference<::IWICBitmapDecoder> decoder;
  Reference<::IWICBitmapFrameDecode> frame;
  Reference<::IWICFormatConverter> converter;
  if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out()))) ||
      FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<::BYTE*>(png.data()),
                                          static_cast<::DWORD>(png.size()))) ||
      FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.Out())) ||
      FAILED(decoder->GetFrame(0, frame.Out())) ||
      FAILED(factory->CreateFormatConverter(converter.Out())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return picture;
  }
  ::UINT width = 0;
  ::UINT height = 0;
  if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) return picture;
  std::vector<std::uint8_t> bgra(std::size_t(width) * height * 4);
  if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<::UINT>(bgra.size()),
                                   bgra.data()))) {
    return picture;
  }
  picture.width = int(width);
  picture.height = int(height);
  picture.bgra = std::move(bgra);
  return picture;
}

// Whether the screen read shows the picture's colours, each channel within `tolerance`, wherever
// the window is not covered (and some of it is not). The fourth byte is not compared: a screen
// read-back has no alpha on Windows (Wine keeps the picture's there).
bool ShowsColours(const Picture& screen, const Picture& picture, int tolerance) {
  if (screen.empty() || screen.width != picture.width || screen.height != picture.height) {
    return false;
  }
  bool seen = false;
  for (std::size_t p = 0; p < screen.own.size(); ++p) {
    if (!screen.own[p]) continue;
    seen = true;
    for (std::size_t c = 0; c < 3; ++c) {
      const int difference = int(screen.bgra[p * 4 + c]) - int(picture.bgra[p * 4 + c]);
      if (std::abs(difference) > tolerance) return false;
    }
  }
  return seen;
}

}  // namespace

namespace app::test {

namespace {

::BOOL CALLBACK CollectShown(::HWND window, ::LPARAM windows) {
  // The thread's other top-level windows (input method, OLE, the runtime's message-only window)
  // are never on the screen.
  if (::IsWindowVisible(window)) {
    reinterpret_cast<std::vector<win32::HWND>*>(windows)->push_back(
        reinterpret_cast<win32::HWND>(window));
  }
  return TRUE;
}

}  // namespace

std::vector<win32::HWND> ToolWindows() {
  std::vector<win32::HWND> windows;
  ::EnumThreadWindows(::GetCurrentThreadId(), CollectShown, reinterpret_cast<::LPARAM>(&windows));
  return windows;
}

void RunLater(std::function<void()> action, int milliseconds) {
  const ::HINSTANCE instance = ::GetModuleHandleW(nullptr);
  RegisterLaterClass(instance);
  auto owned = std::make_unique<Action>(std::move(action));
  ::HWND window = ::CreateWindowExW(0, kLaterClass, L"", 0, 0, 0, 0, 0, kMessageOnly, nullptr,
                                    instance, owned.get());
  if (window == nullptr) return;
  owned.release();  // the window's now
  ::SetTimer(window, kLaterTimer, static_cast<::UINT>(milliseconds), nullptr);
}

void CloseOtherWindowsLater(win32::HWND keep, int milliseconds) {
  RunLater(
      [keep] {
        for (win32::HWND window : ToolWindows()) {
          if (window != keep) ::PostMessageW(Native(window), WM_CLOSE, 0, 0);
        }
      },
      milliseconds);
}

bool ShowsPicture(win32::HWND window, bytes::ByteBlockView png) {
  const Picture expected = DecodePremultiplied(png);
  if (expected.empty()) return false;
  // The screen catches up within moments; the tool's own messages wait meanwhile.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  for (;;) {
    // Premultiplied colours are the picture over the test desktop's black backdrop.
    if (ShowsColours(ReadScreenAt(Native(window)), expected, kRounding)) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    Settle(20);
  }
}

bool OwnPaintingStaysHidden(win32::HWND window) {
  Settle(50);
  const Picture before = ReadScreenAt(Native(window));
  // The window erases and paints its client area, as it would when uncovered.
  ::RedrawWindow(Native(window), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Settle(50);
  return ShowsColours(ReadScreenAt(Native(window)), before, 0);
}

}  // namespace app::test
