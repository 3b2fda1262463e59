#include "views/axis_cross.h"

namespace tessal {

void drawAxisCross(const AxisCross& cross, GraphicsScreen& screen) {
    const float strokeEndRow =
        cross.verticalTipDown == 0.0f ? cross.verticalTipRow + 5.0f : cross.verticalTipRow - 5.0f;
    screen.drawLine(cross.verticalColumn, cross.verticalStartRow, cross.verticalColumn,
                    cross.verticalTipRow, axisColour);
    screen.drawLine(cross.verticalColumn, cross.verticalTipRow, cross.verticalColumn - 3.0f,
                    strokeEndRow, axisColour);
    screen.drawLine(cross.verticalColumn, cross.verticalTipRow, cross.verticalColumn + 3.0f,
                    strokeEndRow, axisColour);
    screen.drawLine(cross.horizontalStartColumn, cross.horizontalRow, cross.horizontalTipColumn,
                    cross.horizontalRow, axisColour);
    screen.drawLine(cross.horizontalTipColumn, cross.horizontalRow,
                    cross.horizontalTipColumn - 5.0f, cross.horizontalRow + 3.0f, axisColour);
    screen.drawLine(cross.horizontalTipColumn, cross.horizontalRow,
                    cross.horizontalTipColumn - 5.0f, cross.horizontalRow - 3.0f, axisColour);
}

}  // namespace tessal
