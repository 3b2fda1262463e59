// The four colours as ARGB pixels, the form of the renderer's texture and
// of the window's icon.
#pragma once

#include <cstdint>

#include "base/palette.h"

namespace tessal {

inline constexpr int argbBytes = 4;  // one ARGB pixel

constexpr std::uint32_t argb(Rgb colour) {
    return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
           colour.blue;
}

inline constexpr std::uint32_t argbPalette[4] = {argb(palette[0]), argb(palette[1]),
                                                 argb(palette[2]), argb(palette[3])};

}  // namespace tessal
