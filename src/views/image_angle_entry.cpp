#include "views/image_angle_entry.h"

#include "screen/console.h"
#include "views/further_pictures.h"

namespace tessal {

namespace {

void blankRow(GraphicsScreen& screen, int row) {
    for (int column = 1; column <= textColumns; ++column) {
        screen.drawCell(row, column, ' ', CellLook::Normal);
    }
}

// The entry writes from its row on: the prompt and a typed line of up to
// 255 characters take at most seven rows, the line input's messages
// ("Overflow", "?Redo from start") two more. What they covered is put back
// when the entry ends, so that it leaves the screen as it found it.
constexpr int bandRows = 9;
constexpr int bandTop = (imageAngleEntryRow - 1) * cellSize;
constexpr int bandHeight = bandRows * cellSize;

struct PixelBand {
    std::uint8_t pixels[bandHeight][screenWidth];
};

void keepBand(const GraphicsScreen& screen, PixelBand& band) {
    for (int row = 0; row < bandHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            band.pixels[row][column] = screen.picture().at(column, bandTop + row);
        }
    }
}

void restoreBand(const PixelBand& band, GraphicsScreen& screen) {
    for (int row = 0; row < bandHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            screen.setPixel(column, bandTop + row, band.pixels[row][column]);
        }
    }
}

// Asks on the entry's row until `accept` takes the number. A line that is
// no number gets the line input's message on the rows below, which stays
// until the entry ends.
template <typename Accept>
float readAngle(GraphicsScreen& screen, const char* prompt, Accept accept) {
    for (;;) {
        blankRow(screen, imageAngleEntryRow);
        screen.placeCursor(imageAngleEntryRow, 1);
        const std::optional<float> value = readRealOnce(screen, prompt);
        if (value && accept(*value)) {
            return *value;
        }
    }
}

}  // namespace

TypedImageAngles readImageAngles(GraphicsScreen& screen, const SweepConstants& constants) {
    PixelBand band;
    keepBand(screen, band);
    TypedImageAngles angles;
    for (;;) {
        angles.alphaDegrees = readAngle(screen, "Winkel der x-Achse", acceptsAngleOfX);
        angles.betaDegrees = readAngle(screen, "Winkel der y-Achse", [&](float beta) {
            return acceptsAngleOfY(angles.alphaDegrees, beta);
        });
        // Angles so small that single precision makes both sines 0 give no
        // picture: the two are asked once more.
        if (normalAxonometryFrame(constants, angles.alphaDegrees, angles.betaDegrees).drawable) {
            break;
        }
    }
    restoreBand(band, screen);
    return angles;
}

}  // namespace tessal
