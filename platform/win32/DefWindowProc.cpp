// The default window procedure: window text, closing, the caption drag and the notices that
// follow a change of place. A font is a control's to keep (WM_SETFONT and WM_GETFONT reach the
// built-in controls' procedures); the default procedure keeps none.
#include <algorithm>
#include <cstring>

#include "platform/win32/Window.h"
#include "platform/win32/internal/Input.h"
#include "platform/win32/internal/WindowOps.h"

namespace win32 {

using internal::Lookup;
using internal::WindowRecord;

namespace {

// Values up to 0xFFFF are not read as text, so only a larger pointer counts as a string.
bool IsString(LPCSTR text) {
  return reinterpret_cast<ULONG_PTR>(text) > 0xFFFF;
}

// Copies at most size - 1 bytes and always ends them with a zero byte, returning the count without
// it: for text "abcdef" and size 4 it writes "abc" and returns 3. A null buffer or size 0 writes
// nothing and returns 0.
LRESULT CopyText(const WindowRecord& record, WPARAM size, LPARAM buffer) {
  auto* out = reinterpret_cast<char*>(buffer);
  if (out == nullptr || size == 0) return 0;
  const std::size_t count = std::min<std::size_t>(record.text.size(), size - 1);
  std::memcpy(out, record.text.data(), count);
  out[count] = '\0';
  return LRESULT(count);
}

// Sends WM_SIZE with the client size unless SWP_NOSIZE is set, then WM_MOVE unless SWP_NOMOVE is
// set. A child reports its rect's top-left corner and a top-level window reports its client
// origin.
void AfterPlaced(HWND window, const WindowRecord& record, const WINDOWPOS* pos) {
  if (pos == nullptr) return;
  if (!(pos->flags & SWP_NOSIZE)) {
    const SIZE client = internal::ClientSize(record);
    SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
  }
  // The WM_SIZE handler may destroy the window, so the record is looked up again and `record` is
  // not used after that.
  WindowRecord* still = internal::Find(window);
  if (still == nullptr || (pos->flags & SWP_NOMOVE)) return;
  const POINT origin = still->parent != nullptr ? POINT{still->rect.left, still->rect.top}
                                                : internal::ClientOrigin(*still);
  SendMessageA(window, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

}  // namespace

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = Lookup(window);
  // An unknown handle gets 0 for every message.
  if (record == nullptr) return 0;
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // Only a real string name is stored; returning TRUE lets the creation go on either way.
      if (create != nullptr && create->lpszName != nullptr && IsString(create->lpszName)) {
        internal::StoreText(*record, create->lpszName);
      }
      return TRUE;
    }
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<LPCSTR>(lParam);
      // A null lParam clears the text.
      internal::StoreText(*record, text == nullptr ? std::string() : std::string(text));
      return TRUE;
    }
    case WM_GETTEXT:
      return CopyText(*record, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return LRESULT(record->text.size());
    case WM_NCLBUTTONDOWN:
      // Only a caption click on a top-level window starts a drag.
      if (LRESULT(wParam) == HTCAPTION && internal::IsTopLevel(*record)) {
        internal::BeginCaptionDrag(window);
      }
      return 0;
    case WM_WINDOWPOSCHANGED:
      AfterPlaced(window, *record, reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    case WM_IME_CHAR: {
      // An ANSI window gets a double-byte character as two WM_CHAR, lead byte first.
      const BYTE lead = BYTE(wParam >> 8);
      if (lead != 0) {
        SendMessageA(window, WM_CHAR, lead, lParam);
        // If the lead byte's WM_CHAR destroyed the window, the trail byte is not sent. For wParam
        // 0xB0A1 the window gets 0xB0, then 0xA1.
        if (internal::Find(window) == nullptr) return 0;
      }
      SendMessageA(window, WM_CHAR, BYTE(wParam), lParam);
      return 0;
    }
    case WM_NCHITTEST: {
      const RECT r = internal::WindowRectOnScreen(*record);
      const int x = GET_X_LPARAM(lParam);
      const int y = GET_Y_LPARAM(lParam);
      // The whole window rect counts as client area, with its right and bottom edges outside it.
      return x >= r.left && x < r.right && y >= r.top && y < r.bottom ? HTCLIENT : HTNOWHERE;
    }
    case WM_ERASEBKGND:
      // Reports the background as erased only when the class has a brush; nothing is painted here.
      return record->cls->info.hbrBackground != nullptr ? 1 : 0;
    default:
      return 0;
  }
}

}  // namespace win32
