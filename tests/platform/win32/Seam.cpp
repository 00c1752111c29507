// The seam over the stand-in: Qt's event loop is the message loop, and what the system would
// show or report is read from the stand-in's own tables.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QTimer>
#include <cstring>

#include "platform/win32/CodePage.h"
#include "platform/win32/internal/GdiTable.h"
#include "platform/win32/internal/Peer.h"
#include "platform/win32/internal/State.h"
#include "platform/win32/internal/Surface.h"
#include "tests/platform/win32/Support.h"

namespace win32test {

namespace {

// The window's text decoded the way the stand-in decodes it for Qt.
QString Decoded(const char* text) {
  // With a null buffer, this call returns the needed count including the terminator, because the
  // length is -1; it returns 0 on failure.
  const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  // The buffer holds at least one unit, so c_str is still a valid empty string when the conversion
  // fails.
  std::u16string units(std::size_t(n > 0 ? n : 1), u'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, units.data(), n);
  return QString::fromUtf16(units.c_str());
}

}  // namespace

// The loop runs at least once, so Pump(0) still does one round. Each round processes events for up
// to 5 ms, then delivers deleteLater requests, which processEvents alone may leave pending.
void Pump(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (clock.elapsed() < milliseconds);
}

int RunLoop(void (*first)()) {
  // The zero-delay timer runs first only once exec has started the loop, and RunLoop returns
  // exec's exit code.
  QTimer::singleShot(0, first);
  return QCoreApplication::exec();
}

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  // Walks the desktop's top-level children through GW_HWNDNEXT until the next sibling is null.
  for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h != nullptr;
       h = GetWindow(h, GW_HWNDNEXT)) {
    windows.push_back(h);
  }
  return windows;
}

Picture ShownPicture(HWND window) {
  Picture picture;
  const QImage* image = internal::PresentedPicture(window);
  // An empty Picture stands for nothing shown, either because no picture was presented or because
  // the window is hidden.
  if (image == nullptr || !IsWindowVisible(window)) return picture;
  const QImage bgra = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
  picture.width = bgra.width();
  picture.height = bgra.height();
  picture.bgra.resize(std::size_t(bgra.width()) * std::size_t(bgra.height()) * 4);
  for (int y = 0; y < bgra.height(); ++y) {
    // Each row is copied separately, so the result is packed at width * 4 bytes per row whatever
    // the image's own stride; a 6 x 4 picture takes 96 bytes.
    std::memcpy(picture.bgra.data() + std::size_t(y) * std::size_t(bgra.width()) * 4,
                bgra.constScanLine(y), std::size_t(bgra.width()) * 4);
  }
  return picture;
}

bool SelectedDib(HDC dc, SelectedBits* out) {
  internal::DibSurface surface;
  // If the DC has no DIB selected, the function returns false and leaves out untouched.
  if (!internal::SelectedDib(dc, &surface)) return false;
  *out =
      SelectedBits{surface.bits, surface.width, surface.height, surface.stride, surface.bottomUp};
  return true;
}

HGDIOBJ SelectedFont(HDC dc) {
  return internal::SelectedFont(dc);
}

CaretPlace CaretOf() {
  const internal::State* state = internal::Gui();
  // With no GUI state or no caret owner, the result is an empty CaretPlace.
  if (state == nullptr || state->caret.owner == nullptr) return CaretPlace{};
  const internal::Caret& caret = state->caret;
  // The rectangle is built from position and size; pos (10, 20), width 1 and height 12 give {10,
  // 20, 11, 32}.
  return CaretPlace{caret.owner, RECT{caret.pos.x, caret.pos.y, caret.pos.x + caret.width,
                                      caret.pos.y + caret.height}};
}

int TextWidth(HWND window, const char* text) {
  // The text is measured with the window's own Qt font and decoded as it is for drawing, so the
  // width matches what is painted.
  return QFontMetrics(internal::WindowFont(window)).horizontalAdvance(Decoded(text));
}

int LineHeight(HWND window) {
  return QFontMetrics(internal::WindowFont(window)).height();
}

}  // namespace win32test
