#pragma once
// Windows icon files (.ico): several square pictures of one icon in one file, for the icon
// resource of the Windows program. Returns the file's bytes, or nothing when a picture cannot be
// stored (not square, not 1 to 256 pixels, a PNG that cannot be encoded); owns nothing beyond
// the call.

#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

namespace artwork {

// The pictures in the given order. A 256 x 256 picture is stored as a PNG (Windows reads those
// from Vista on, and a bitmap that large would take 256 KiB); the smaller ones as 32-bit bitmaps
// with their transparency mask, which every icon reader takes.
std::optional<std::vector<std::uint8_t>> EncodeIcoFile(const std::vector<QImage>& pictures);

}  // namespace artwork
