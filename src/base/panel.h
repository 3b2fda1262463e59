// The explanation panel that --explain shows beside the picture: a text
// area of its own, 40 x 25 cells in the screen's code page, and the same
// text drawn with the program's font into a picture of the screen's size.
// Backends get both: a window or a file shows the pixels, a page the text.
#pragma once

#include <cstdint>
#include <cstring>

#include "base/framebuffer.h"

namespace tessal {

inline constexpr int panelRows = 25;
inline constexpr int panelColumns = 40;

struct Panel {
    Panel() { std::memset(text, ' ', sizeof text); }

    std::uint8_t text[panelRows][panelColumns];  // code page 437
    Framebuffer picture;
    // Grows with every change, so that whoever shows the panel can tell
    // whether it has shown this one already.
    std::uint32_t version = 0;
};

}  // namespace tessal
