// The pair of axes that frames an orthographic view: a vertical axis with a
// two-stroke arrowhead at its tip, pointing up or down, and a horizontal
// axis with its arrowhead at the right. The record keeps its values between
// drawings, so a caller may change only some fields for the next cross.
#pragma once

#include "screen/graphics_screen.h"

namespace tessal {

struct AxisCross {
    float verticalColumn = 0.0f;
    float verticalStartRow = 0.0f;
    float verticalTipRow = 0.0f;
    float horizontalStartColumn = 0.0f;
    float horizontalRow = 0.0f;
    float horizontalTipColumn = 0.0f;
    float verticalTipDown = 0.0f;  // 0: the arrowhead points up; else down
};

inline constexpr std::uint8_t axisColour = 2;

// One of the cross's six lines, from its first point to its second (column, row).
struct AxisLine {
    float fromColumn, fromRow, toColumn, toRow;
};
inline constexpr int axisLineCount = 6;

// The six lines in the order they are drawn: the vertical axis and its two
// strokes, the horizontal axis and its two strokes.
void axisCrossLines(const AxisCross& cross, AxisLine (&lines)[axisLineCount]);

void drawAxisCross(const AxisCross& cross, GraphicsScreen& screen);

}  // namespace tessal
