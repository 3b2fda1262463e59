// One 8 x 8 text cell drawn into a picture with the font: the screen's text
// grid and the explanation panel both write their characters this way.
#pragma once

#include <cstdint>

#include "base/framebuffer.h"

namespace tessal {

// How the line editor shows the cell under its typing position.
enum class CellLook { Normal, Block, LowerBlock };

inline constexpr int cellSize = 8;

// Row 1..25, column 1..40: the glyph in colour 3 on colour 0, or inverted.
void drawTextCell(Framebuffer& picture, int row, int column, std::uint8_t character, CellLook look);

}  // namespace tessal
