// The four colours of the screen as RGB, in the usual 16-colour values:
// 0 light blue, 1 light cyan, 2 light magenta, 3 bright white.
#pragma once

#include <cstdint>

namespace tessal {

struct Rgb {
    std::uint8_t red, green, blue;
};

inline constexpr Rgb palette[4] = {
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0xFF},
};

// The colours for paper (--print-colours): 0 white, 1 a light cyan grey,
// 2 a dark magenta, 3 black, so that lines are dark on white and the four
// stay apart in greyscale (luma 255, 186, 74 and 0).
inline constexpr Rgb printPalette[4] = {
    {0xFF, 0xFF, 0xFF},
    {0x96, 0xC8, 0xD2},
    {0x8C, 0x1E, 0x82},
    {0x00, 0x00, 0x00},
};

}  // namespace tessal
