#include "uikit/Decode.h"

#include <memory>
#include <utility>

#include "uikit/FrameDimension.h"
#include "uikit/KitState.h"

namespace uikit {

namespace {

gdiplus::GpImage* DecodeNow(bytes::ByteBlockView block) {
  auto source = std::make_unique<ImageSource>();
  com::IStream* stream = source->stream.Create(block, StreamKind::CopyOfBytes);
  if (source->stream.GetStream() == nullptr) return nullptr;
  gdiplus::GpImage* image = nullptr;
  if (gdiplus::GdipLoadImageFromStream(stream, &image) != gdiplus::Ok) image = nullptr;
  // An animated picture shows its first frame; a still one refuses the call, which is fine.
  gdiplus::GdipImageSelectActiveFrame(image, FrameDimension(), 0);
  if (image == nullptr) return nullptr;  // the source goes with its memory block
  Kit().imageSources[image] = std::move(source);
  return image;
}

}  // namespace

gdiplus::GpImage* DecodeImage(bytes::ByteBlockView block) {
  KitState::PreparedImage& prepared = Kit().prepared;
  if (prepared.image != nullptr && prepared.data == block.data() && prepared.size == block.size()) {
    return std::exchange(prepared, {}).image;
  }
  return DecodeNow(block);
}

void PrepareDecode(bytes::ByteBlockView block) {
  DisposeImage(std::exchange(Kit().prepared, {}).image);
  gdiplus::GpImage* image = DecodeNow(block);
  if (image != nullptr) Kit().prepared = {block.data(), block.size(), image};
}

void DisposeImage(gdiplus::GpImage* image) {
  if (image == nullptr) return;
  gdiplus::GdipDisposeImage(image);
  // The bytes may be read by the image until it has gone, so the stream goes after it.
  Kit().imageSources.erase(image);
}

}  // namespace uikit
