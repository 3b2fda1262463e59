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

// A picture as the files take it: `height` rows of `width` colour numbers,
// one row after the other. The screen is one; a file may hold a wider one.
struct IndexedPicture {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;

    const std::uint8_t* row(int index) const { return pixels + index * width; }
};

inline IndexedPicture indexedPicture(const Framebuffer& picture) {
    return {&picture.pixels[0][0], screenWidth, screenHeight};
}

}  // namespace tessal
