// The program's icon, drawn for each size of its own: the octahedron as the
// sweep shows it in its almost isometric frame, on a tile in the screen's
// four colours. Pixel values are colour numbers 0..3, or transparent.
#pragma once

#include <cstdint>

namespace tessal {

inline constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};
inline constexpr int largestIconSize = 256;
inline constexpr std::uint8_t transparentPixel = 4;

struct IconPicture {
    int size = 0;
    std::uint8_t pixels[largestIconSize][largestIconSize] = {};
};

// Draws the icon of one of iconSizes; returns false for any other size.
bool drawProgramIcon(int size, IconPicture& icon);

}  // namespace tessal
