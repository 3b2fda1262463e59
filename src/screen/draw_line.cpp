// Lines are not clipped: each end point is moved onto the screen's edge and
// the line is stepped between the moved points, so a line that leaves the
// screen changes its slope. The stepping below fixes every pixel: the same
// two points in the same order always give the same pixels, which the sweep
// relies on to erase a line by drawing it again in the background colour.
#include <cstdlib>

#include "numbers/round_to_integer.h"
#include "screen/graphics_screen.h"

namespace tessal {

namespace {

// Limiting before rounding gives the same pixel as rounding first for every
// value that can be rounded, and lets a coordinate too large for 16 bits (a
// huge body or magnification) land on the edge instead of stopping the
// program. NaN, from an infinite product times zero, lands on 0.
int limitOntoScreen(float coordinate, int last) {
    if (!(coordinate >= 0.0f)) {
        return 0;
    }
    if (coordinate > static_cast<float>(last)) {
        return last;
    }
    return roundToInteger(coordinate);
}

int stepToward(int from, int to) {
    return to >= from ? 1 : -1;
}

// Visits the pixels of the line from the first point to the second in the
// order they are stepped, with their number along the line from 0.
template <typename Visit>
void stepLine(float x1, float y1, float x2, float y2, Visit visit) {
    int column = limitOntoScreen(x1, screenWidth - 1);
    int row = limitOntoScreen(y1, screenHeight - 1);
    const int endColumn = limitOntoScreen(x2, screenWidth - 1);
    const int endRow = limitOntoScreen(y2, screenHeight - 1);

    const int width = std::abs(endColumn - column);
    const int height = std::abs(endRow - row);
    const bool alongColumns = width >= height;
    const int longer = alongColumns ? width : height;
    const int shorter = alongColumns ? height : width;
    const int columnStep = stepToward(column, endColumn);
    const int rowStep = stepToward(row, endRow);

    int error = longer / 2;
    for (int pixel = 0; pixel <= longer; ++pixel) {
        visit(column, row, pixel);
        error += shorter;
        if (error >= longer) {
            error -= longer;
            if (alongColumns) {
                row += rowStep;
            } else {
                column += columnStep;
            }
        }
        if (alongColumns) {
            column += columnStep;
        } else {
            row += rowStep;
        }
    }
}

}  // namespace

void GraphicsScreen::drawLine(float x1, float y1, float x2, float y2, std::uint8_t colour) {
    stepLine(x1, y1, x2, y2, [&](int column, int row, int) { setPixel(column, row, colour); });
}

void GraphicsScreen::drawDashedLine(float x1, float y1, float x2, float y2, std::uint8_t colour) {
    stepLine(x1, y1, x2, y2, [&](int column, int row, int pixel) {
        if (pixel % (dashPixels + gapPixels) < dashPixels) {
            setPixel(column, row, colour);
        }
    });
}

}  // namespace tessal
