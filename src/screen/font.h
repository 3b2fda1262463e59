// The 8 x 8 font of the text grid: SDL2_gfx's built-in font, one byte per
// glyph row, top row first, the most significant bit the leftmost pixel.
#pragma once

#include <cstdint>

namespace tessal {

std::uint8_t glyphRow(std::uint8_t character, int row);

}  // namespace tessal
