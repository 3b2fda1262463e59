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

void drawAxisCross(const AxisCross& cross, GraphicsScreen& screen);

}  // namespace tessal
