// The worksheet's page: A4 landscape in millimetres, the screen's layout
// kept at one fixed scale. A screen position (column, row) lands at
// (sheetLeft + 0.8 column, sheetTop + 0.8 row), so the 320 x 200 screen
// takes 256 x 160 mm, with the title line above it and the axonometry's
// frame caption below.
#pragma once

namespace tessal {

inline constexpr double sheetWidth = 297.0;
inline constexpr double sheetHeight = 210.0;
inline constexpr double millimetresPerPixel = 0.8;
inline constexpr double sheetLeft = 20.0;  // where column 0 lies
inline constexpr double sheetTop = 26.0;   // where row 0 lies

struct SheetPoint {
    double x = 0.0;
    double y = 0.0;
};

struct SheetLine {
    SheetPoint from;
    SheetPoint to;
};

inline SheetPoint onSheet(double column, double row) {
    return {sheetLeft + millimetresPerPixel * column, sheetTop + millimetresPerPixel * row};
}

// A text's box, centred on its point: 0.6 of its size wide for each
// character and 0.75 of it tall; the baseline lies 0.375 of the size below
// the centre. Labels are placed with this box; it is generous for the
// digits and primes of a sans-serif face.
struct TextBox {
    SheetPoint centre;
    double halfWidth = 0.0;
    double halfHeight = 0.0;
};

inline constexpr double characterWidth = 0.6;
inline constexpr double textHeight = 0.75;

}  // namespace tessal
