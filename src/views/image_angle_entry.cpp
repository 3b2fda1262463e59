#include "views/image_angle_entry.h"

#include <algorithm>

#include "screen/console.h"
#include "views/further_pictures.h"

namespace tessal {

namespace {

void blankRows(GraphicsScreen& screen, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 1; column <= textColumns; ++column) {
            screen.drawCell(row, column, ' ', CellLook::Normal);
        }
    }
}

// Asks on the entry's row until `accept` takes the number. A line that is
// no number gets the line input's message on the rows below, which stays
// until the entry ends; `lowestRow` grows to the last row written on.
template <typename Accept>
float readAngle(GraphicsScreen& screen, const char* prompt, Accept accept, int& lowestRow) {
    for (;;) {
        blankRows(screen, imageAngleEntryRow, imageAngleEntryRow);
        screen.placeCursor(imageAngleEntryRow, 1);
        const std::optional<float> value = readRealOnce(screen, prompt);
        // The cursor stands on the row after the last one written.
        lowestRow = std::max(lowestRow, screen.cursorRow() - 1);
        if (value && accept(*value)) {
            return *value;
        }
    }
}

}  // namespace

TypedImageAngles readImageAngles(GraphicsScreen& screen, const SweepConstants& constants) {
    TypedImageAngles angles;
    int lowestRow = imageAngleEntryRow;
    for (;;) {
        angles.alphaDegrees = readAngle(screen, "Winkel der x-Achse", acceptsAngleOfX, lowestRow);
        angles.betaDegrees = readAngle(
            screen, "Winkel der y-Achse",
            [&](float beta) { return acceptsAngleOfY(angles.alphaDegrees, beta); }, lowestRow);
        // Angles so small that single precision makes both sines 0 give no
        // picture: the two are asked once more.
        if (normalAxonometryFrame(constants, angles.alphaDegrees, angles.betaDegrees).drawable) {
            break;
        }
    }
    blankRows(screen, imageAngleEntryRow, lowestRow);
    return angles;
}

}  // namespace tessal
