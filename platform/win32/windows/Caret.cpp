// The caret, the system's own (user32).
#include "platform/win32/Timer.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// The width and height go to the system as they are, so its own rules for a zero size or a null
// bitmap hold here.
BOOL CreateCaret(HWND window, HBITMAP bitmap, int width, int height) {
  return ::CreateCaret(H(window), H(bitmap), width, height);
}

BOOL DestroyCaret() {
  return ::DestroyCaret();
}

// The system writes the position into `point` and returns zero on failure, leaving the result to
// the caller to check.
BOOL GetCaretPos(POINT* point) {
  return ::GetCaretPos(H(point));
}

BOOL SetCaretPos(int x, int y) {
  return ::SetCaretPos(x, y);
}

BOOL ShowCaret(HWND window) {
  return ::ShowCaret(H(window));
}

BOOL HideCaret(HWND window) {
  return ::HideCaret(H(window));
}

}  // namespace win32
