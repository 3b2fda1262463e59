// The screen and the explanation panel side by side, as --explain writes
// them into screenshots and recordings: the screen's 320 columns first and
// exactly as they are, the panel's to their right.
#pragma once

#include <cstring>

#include "base/framebuffer.h"

namespace tessal {

inline constexpr int sideBySideWidth = 2 * screenWidth;

struct SideBySide {
    std::uint8_t pixels[screenHeight][sideBySideWidth] = {};
};

inline void placeSideBySide(const Framebuffer& left, const Framebuffer& right, SideBySide& both) {
    for (int row = 0; row < screenHeight; ++row) {
        std::memcpy(&both.pixels[row][0], left.pixels[row], screenWidth);
        std::memcpy(&both.pixels[row][screenWidth], right.pixels[row], screenWidth);
    }
}

inline IndexedPicture indexedPicture(const SideBySide& both) {
    return {&both.pixels[0][0], sideBySideWidth, screenHeight};
}

}  // namespace tessal
