// Where a point's label goes: beside the point, off every line and every
// text placed before it where that can be. Places around the point are
// tried in a fixed order (up right, up left, down right, down left, then the
// other of 32 directions; 0.5 mm from the point, then further off by half
// millimetres up to 3 mm) and the first that touches nothing is taken; when
// each touches something, the first of those touching the fewest.
#pragma once

#include "worksheet/sheet_layout.h"

namespace tessal {

inline constexpr int mostObstacleLines = 320;
inline constexpr int mostObstacleBoxes = 160;

// What labels keep off: every line of the sheet and the texts placed so far.
struct SheetObstacles {
    SheetLine lines[mostObstacleLines];
    int lineCount = 0;
    TextBox boxes[mostObstacleBoxes];
    int boxCount = 0;

    void add(const SheetLine& line) {
        if (lineCount < mostObstacleLines) {
            lines[lineCount++] = line;
        }
    }
    void add(const TextBox& box) {
        if (boxCount < mostObstacleBoxes) {
            boxes[boxCount++] = box;
        }
    }
};

bool lineCrossesBox(const SheetLine& line, const TextBox& box);
bool boxesOverlap(const TextBox& first, const TextBox& second);

// The box of a label of this size for `point`, chosen as above.
TextBox placeLabel(SheetPoint point, double halfWidth, double halfHeight,
                   const SheetObstacles& obstacles);

}  // namespace tessal
