/*
 * Turns the few coordinates of an axis cross into six separate lines, then draws them in one
 * colour.
 */
#include "views/axis_cross.h"

namespace tessal {

void axisCrossLines(const AxisCross& cross, AxisLine (&lines)[axisLineCount]) {
    // Rows count downward, so the strokes of an upward arrow end below its tip: a tip at row 20
    // gives 25 when it points up and 15 when it points down.
    const float strokeEndRow =
        cross.verticalTipDown == 0.0f ? cross.verticalTipRow + 5.0f : cross.verticalTipRow - 5.0f;
    const float column = cross.verticalColumn;
    const float tipRow = cross.verticalTipRow;
    const float row = cross.horizontalRow;
    const float tipColumn = cross.horizontalTipColumn;
    lines[0] = {column, cross.verticalStartRow, column, tipRow};
    lines[1] = {column, tipRow, column - 3.0f, strokeEndRow};
    lines[2] = {column, tipRow, column + 3.0f, strokeEndRow};
    lines[3] = {cross.horizontalStartColumn, row, tipColumn, row};
    lines[4] = {tipColumn, row, tipColumn - 5.0f, row + 3.0f};
    lines[5] = {tipColumn, row, tipColumn - 5.0f, row - 3.0f};
}

void drawAxisCross(const AxisCross& cross, GraphicsScreen& screen) {
    AxisLine lines[axisLineCount];
    // The lines are computed apart from the drawing, so other code can have the same geometry
    // without a screen.
    axisCrossLines(cross, lines);
    for (const AxisLine& line : lines) {
        screen.drawLine(line.fromColumn, line.fromRow, line.toColumn, line.toRow, axisColour);
    }
}

}  // namespace tessal
