/*
 * Paints all 64 pixels of a character cell, background as well as glyph, so whatever the cell
 * showed before is replaced.
 */
#include "screen/text_cell.h"

#include "screen/font.h"

namespace tessal {

void drawTextCell(Framebuffer& picture, int row, int column, std::uint8_t character,
                  CellLook look) {
    const int top = (row - 1) * cellSize;
    const int left = (column - 1) * cellSize;
    for (int y = 0; y < cellSize; ++y) {
        const std::uint8_t bits = glyphRow(character, y);
        // The lower block inverts only y = 4 to 7 and leaves the upper half normal.
        const bool inverted =
            look == CellLook::Block || (look == CellLook::LowerBlock && y >= cellSize / 2);
        for (int x = 0; x < cellSize; ++x) {
            const bool set = ((bits >> (7 - x)) & 1) != 0;
            picture.pixels[top + y][left + x] = (set != inverted) ? 3 : 0;
        }
    }
}

}  // namespace tessal
