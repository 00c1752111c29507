// Pictures decoded through GDI+ from a stream over a copy of the file's bytes (BMP and PNG alike),
// and the window's background picture drawn from the decoded bitmap.
#include "platform/runtime/windows/internal/BackgroundPicture.h"

#include <cstring>
#include <memory>

#include "platform/runtime/windows/internal/Win32Loop.h"

#include <gdiplus.h>

namespace runtime::internal {

namespace {

// Deleter for the stream handle: dropping the pointer gives up the one COM reference that
// CreateStreamOnHGlobal handed out.
struct StreamReleaser {
  void operator()(IStream* stream) const { stream->Release(); }
};
using Stream = std::unique_ptr<IStream, StreamReleaser>;

// A stream over global memory that holds a copy of `bytes` and is freed with the stream.
Stream StreamOver(bytes::ByteBlockView bytes) {
  // An empty picture gives no stream, so Decode answers null before GDI+ sees it.
  if (bytes.empty()) return nullptr;
  // The memory is movable because a stream over global memory needs a movable block.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (memory == nullptr) return nullptr;
  void* data = GlobalLock(memory);
  if (data == nullptr) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  // Unlocked before the stream takes the block, so the stream may lock it itself.
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  // TRUE lets the stream free the block on its last Release; when the stream cannot be made, the
  // block is still ours and is freed here.
  if (CreateStreamOnHGlobal(memory, TRUE, &stream) != S_OK) {
    GlobalFree(memory);
    return nullptr;
  }
  return Stream(stream);
}

// The picture decoded by GDI+, or null.
std::unique_ptr<Gdiplus::Bitmap> Decode(bytes::ByteBlockView picture) {
  // GDI+ has to be started before any Bitmap exists; if it cannot start, nothing decodes.
  if (!TheWin32Loop().StartGdiplus()) return nullptr;
  Stream stream = StreamOver(picture);
  if (stream == nullptr) return nullptr;
  std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream.get()));
  if (bitmap == nullptr || bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return bitmap;
}

}  // namespace

// `width` and `height` are written only when a handle comes back; on any failure they keep their
// old values.
Bitmap DecodePicture(bytes::ByteBlockView picture, int& width, int& height) {
  std::unique_ptr<Gdiplus::Bitmap> decoded = Decode(picture);
  if (decoded == nullptr) return nullptr;
  HBITMAP bitmap = nullptr;
  if (decoded->GetHBITMAP(Gdiplus::Color(0, 0, 0), &bitmap) != Gdiplus::Ok) return nullptr;
  width = static_cast<int>(decoded->GetWidth());
  height = static_cast<int>(decoded->GetHeight());
  return Bitmap(bitmap);
}

Icon DecodeIcon(bytes::ByteBlockView picture) {
  std::unique_ptr<Gdiplus::Bitmap> decoded = Decode(picture);
  if (decoded == nullptr) return nullptr;
  HICON icon = nullptr;
  if (decoded->GetHICON(&icon) != Gdiplus::Ok) return nullptr;
  return Icon(icon);
}

bool BackgroundPicture::Set(bytes::ByteBlockView picture) {
  // An empty picture removes the background, and so does a picture that fails to decode; both
  // answer false.
  bitmap_ = picture.empty() ? nullptr : DecodePicture(picture, width_, height_);
  return bitmap_ != nullptr;
}

void BackgroundPicture::Paint(HDC dc, const RECT& client, COLORREF background) const {
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) return;
  // The DC's own object is kept and put back before DeleteDC, so the bitmap is not deleted while
  // still selected.
  const HGDIOBJ old = SelectObject(source, bitmap_.get());
  if (mode_ == PictureMode::Stretched) {
    // HALFTONE stretching needs the brush origin set again afterwards, which the next line does.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, width_, height_, SRCCOPY);
  } else {
    // Outside Stretched mode the picture is drawn at its own size from the top left, over a fill
    // of the whole client area in the background colour.
    Brush fill = SolidBrush(background);
    FillRect(dc, &client, fill.get());
    BitBlt(dc, 0, 0, width_, height_, source, 0, 0, SRCCOPY);
  }
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace runtime::internal
