// Test support: a picture of any size read back from a file, one colour
// number per pixel, row after row.
#pragma once

#include <cstdint>
#include <vector>

#include "base/framebuffer.h"

namespace tessal::testing {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int column, int row) const {
        return pixels[static_cast<std::size_t>(row) * width + column];
    }
};

// The image as a screen picture; false unless it is 320 x 200.
bool toFramebuffer(const IndexedImage& image, Framebuffer& picture);

}  // namespace tessal::testing
