/*
 * Keeps the picture and a text cursor counted from 1, and passes both keys and pictures between
 * the program and the backend. Each change to the pixels sets changed_, and the picture is handed
 * over only when the program next polls, waits or holds a frame. Drawing alone therefore shows
 * nothing yet.
 */
#include "screen/graphics_screen.h"

#include <cstring>

#include "base/program_stop.h"
#include "screen/text_cell.h"

namespace tessal {

namespace {
constexpr int scrollingRows = 24;  // row 25 never scrolls
}  // namespace

void GraphicsScreen::enterGraphicsMode() {
    clearScreen();
}

void GraphicsScreen::setColours(int /*background*/, int /*palette*/) {}

void GraphicsScreen::enterTextMode() {}

void GraphicsScreen::clearScreen() {
    std::memset(picture_.pixels, 0, sizeof picture_.pixels);
    changed_ = true;
    row_ = 1;
    column_ = 1;
}

void GraphicsScreen::placeCursor(int row, int column) {
    if (row < 1 || row > textRows || column < 1 || column > textColumns) {
        throw ProgramError{"Illegal function call"};
    }
    row_ = row;
    column_ = column;
}

void GraphicsScreen::drawCell(int row, int column, std::uint8_t character, CellLook look) {
    drawTextCell(picture_, row, column, character, look);
    changed_ = true;
}

void GraphicsScreen::writeChar(std::uint8_t character) {
    drawCell(row_, column_, character, CellLook::Normal);
    ++column_;
    // A character in column 40 ends the line at once, so the cursor never rests in column 41.
    if (column_ > textColumns) {
        endLine();
    }
}

void GraphicsScreen::endLine() {
    column_ = 1;
    // Row 25 takes this branch too: ending a line there scrolls rows 1 to 24 and leaves the cursor
    // in row 24.
    if (row_ >= scrollingRows) {
        scrollTextRows();
        row_ = scrollingRows;
    } else {
        ++row_;
    }
}

void GraphicsScreen::scrollTextRows() {
    const int lastPixelRow = scrollingRows * cellSize;  // 192, the first row of text row 25
    // Pixel rows 8 to 191 move to 0 to 183. The two ranges overlap, which memmove allows and
    // memcpy does not.
    std::memmove(picture_.pixels[0], picture_.pixels[cellSize],
                 sizeof picture_.pixels[0] * (lastPixelRow - cellSize));
    std::memset(picture_.pixels[lastPixelRow - cellSize], 0, sizeof picture_.pixels[0] * cellSize);
    changed_ = true;
}

void GraphicsScreen::presentIfChanged() {
    if (changed_) {
        backend_.present(picture_);
        changed_ = false;
    }
}

std::optional<Key> GraphicsScreen::pollKey() {
    presentIfChanged();
    return backend_.pollKey();
}

// Every wait shows the picture first, so that no backend needs the
// picture handed to it while it waits.
Key GraphicsScreen::waitKey() {
    presentIfChanged();
    return backend_.waitKey();
}

void GraphicsScreen::holdFrame() {
    presentIfChanged();
    backend_.holdFrame();
}

}  // namespace tessal
