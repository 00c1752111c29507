#include "platform/runtime/windows/internal/Snapshot.h"

#include <cstring>

#include "platform/runtime/internal/BmpFile.h"
#include "platform/runtime/windows/internal/Handles.h"

namespace runtime::internal {

bytes::ByteBlock SnapshotOf(HWND window) {
  RECT rect{};
  if (window == nullptr || !GetWindowRect(window, &rect)) return {};
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  bytes::ByteBlock file = NewBmp24File(width, height);
  if (file.empty()) return file;
  // What the window is waiting to paint is painted first: the snapshot shows it as it is now.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC source = GetWindowDC(window);
  if (source == nullptr) return {};
  // A bottom-up 24-bit section has the bitmap file's own row layout.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  Bitmap section(CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  HDC copy = CreateCompatibleDC(source);
  if (section != nullptr && copy != nullptr && bits != nullptr) {
    const HGDIOBJ old = SelectObject(copy, section.get());
    BitBlt(copy, 0, 0, width, height, source, 0, 0, SRCCOPY | CAPTUREBLT);
    SelectObject(copy, old);
    GdiFlush();
    std::memcpy(file.data() + kBmpHeaderSize, bits, Bmp24Stride(width) * height);
  } else {
    file = {};
  }
  if (copy != nullptr) DeleteDC(copy);
  ReleaseDC(window, source);
  return file;
}

}  // namespace runtime::internal
