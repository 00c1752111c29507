#pragma once
// The tool's program icon: a snake's fang with a blue-green drop of poison hanging from its tip,
// on a transparent background, drawn at any size. Nothing can fail.

#include <QImage>
#include <array>

namespace artwork {

// The size of icon/program.png; the drawing's coordinates are given at this size.
inline constexpr int kIconSize = 128;

// The pictures of icon/program.ico, each drawn at its own size: Windows picks the one that fits
// the place (title bar, taskbar, Explorer's views) instead of shrinking a large one.
inline constexpr std::array<int, 7> kIconFileSizes = {16, 24, 32, 48, 64, 128, 256};

// The icon as a size x size picture (size > 0). The outlines stay at least one pixel wide, so
// that the shapes still read at 16 x 16.
QImage RenderProgramIcon(int size = kIconSize);

}  // namespace artwork
