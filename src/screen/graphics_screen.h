// The one display and keyboard of the program: 320 x 200 colour numbers,
// a 40 x 25 grid of 8 x 8 text cells with its cursor, lines, and keys. It
// draws into memory only; the backend shows the picture and supplies keys.
#pragma once

#include <cstdint>
#include <optional>

#include "base/framebuffer.h"
#include "base/key.h"
#include "base/screen_backend.h"
#include "screen/text_cell.h"

namespace tessal {

inline constexpr int textRows = 25;
inline constexpr int textColumns = 40;
// The dash of a hidden edge: four pixels drawn, two left out, whole pixels
// along the line's own steps.
inline constexpr int dashPixels = 4;
inline constexpr int gapPixels = 2;

class GraphicsScreen {
public:
    explicit GraphicsScreen(ScreenBackend& backend) : backend_(backend) {}

    void enterGraphicsMode();
    // The four colours are fixed (background 9, palette 1) and shown by the
    // backends; the call stays so that start-up reads as it runs.
    void setColours(int background, int palette);
    void enterTextMode();

    void clearScreen();
    // Raises "Illegal function call" outside rows 1..25, columns 1..40.
    void placeCursor(int row, int column);
    void writeChar(std::uint8_t character);
    void endLine();
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

    // The line from the first point to the second; see draw_line.cpp.
    void drawLine(float x1, float y1, float x2, float y2, std::uint8_t colour = 3);
    // The same line's pixels in turn dashPixels set and gapPixels left as
    // they are, counted from the first point: a hidden edge. Drawn again
    // in another colour it retraces exactly the pixels it set.
    void drawDashedLine(float x1, float y1, float x2, float y2, std::uint8_t colour);

    // Draws one cell without moving the cursor (the line editor's block).
    void drawCell(int row, int column, std::uint8_t character, CellLook look);
    // Rows 1..24 move up one text row; row 24 becomes empty, row 25 stays.
    void scrollTextRows();

    std::optional<Key> pollKey();
    Key waitKey();
    void holdFrame();
    void beep() { backend_.beep(); }

    const Framebuffer& picture() const { return picture_; }
    void setPixel(int column, int row, std::uint8_t colour) {
        picture_.pixels[row][column] = colour;
        changed_ = true;
    }

private:
    void presentIfChanged();

    ScreenBackend& backend_;
    Framebuffer picture_;
    int row_ = 1;
    int column_ = 1;
    bool changed_ = true;
};

}  // namespace tessal
