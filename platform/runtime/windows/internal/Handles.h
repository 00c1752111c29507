#pragma once
// Owners of the system handles the backend makes: GDI objects (brushes, fonts, bitmaps, regions),
// icons and menus are released when their owner goes; a null handle owns nothing.

#include <memory>
#include <type_traits>

#include "platform/runtime/windows/internal/Win32.h"

namespace runtime::internal {

template <class H>
struct GdiObjectDeleter {
  void operator()(H handle) const { DeleteObject(handle); }
};
template <class H>
using GdiObject = std::unique_ptr<std::remove_pointer_t<H>, GdiObjectDeleter<H>>;

using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;

struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

struct MenuDeleter {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

inline COLORREF ColourOf(Rgb rgb) {
  return RGB(rgb.r, rgb.g, rgb.b);
}

inline Brush SolidBrush(COLORREF colour) {
  return Brush(CreateSolidBrush(colour));
}

// The backend's own handle as the one the runtime's interface speaks of, and back.
inline win32::HWND ToRuntime(HWND window) {
  return reinterpret_cast<win32::HWND>(window);
}
inline HWND ToSystem(win32::HWND window) {
  return reinterpret_cast<HWND>(window);
}

}  // namespace runtime::internal
