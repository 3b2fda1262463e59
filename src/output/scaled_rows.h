// Rows of a picture grown into blocks for the files: each colour number
// repeated `wide` times along a row; the writers repeat each row `tall` times.
#pragma once

#include <cstdint>

#include "base/framebuffer.h"
#include "base/pixel_block.h"

namespace tessal {

// The largest block a file takes, and the widest picture: the screen with as
// much again beside it.
inline constexpr int largestPixelBlock = 16;
inline constexpr int widestPicture = 2 * screenWidth;
inline constexpr int widestScaledRow = widestPicture * largestPixelBlock;

// Writes `count` colour numbers from `source`, each `wide` times, to `target`.
inline void widenRow(const std::uint8_t* source, int count, int wide, std::uint8_t* target) {
    for (int index = 0; index < count; ++index) {
        for (int repeat = 0; repeat < wide; ++repeat) {
            *target++ = source[index];
        }
    }
}

}  // namespace tessal
