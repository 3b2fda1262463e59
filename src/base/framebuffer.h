// The picture as the program draws it: one colour number 0..3 per pixel.
// It becomes RGB only where a backend shows it or a file is written.
#pragma once

#include <cstdint>

namespace tessal {

inline constexpr int screenWidth = 320;
inline constexpr int screenHeight = 200;

struct Framebuffer {
    std::uint8_t pixels[screenHeight][screenWidth] = {};

    std::uint8_t at(int column, int row) const { return pixels[row][column]; }
};

}  // namespace tessal
