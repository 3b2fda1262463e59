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

}  // namespace tessal
