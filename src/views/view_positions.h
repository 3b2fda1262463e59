// Where the three orthographic views put a point of the body and their axis
// crosses, in screen columns and rows before rounding: the views draw with
// these, and the worksheet draws the same layout from the same values.
#pragma once

#include "bodies/body.h"
#include "views/axis_cross.h"

namespace tessal {

struct ScreenPoint {
    float column;
    float row;
};

// The products and sums are formed in single precision in this order.
inline ScreenPoint frontViewPoint(const Body& body, int point) {
    const float m = body.magnification;
    return {m * body.pointY[point] + 80.0f, 50.0f - m * body.pointZ[point]};
}

inline ScreenPoint topViewPoint(const Body& body, int point) {
    const float m = body.magnification;
    return {m * body.pointY[point] + 80.0f, m * body.pointX[point] + 150.0f};
}

inline ScreenPoint sideViewPoint(const Body& body, int point) {
    const float m = body.magnification;
    return {m * body.pointX[point] + 240.0f, 50.0f - m * body.pointZ[point]};
}

// The crosses as the views set them. The top view keeps the front view's
// vertical column; the side view's horizontal tip lies one column past the
// screen, which the line drawing moves onto column 319.
inline constexpr AxisCross frontViewCross{79.0f, 95.0f, 0.0f, 5.0f, 51.0f, 155.0f, 0.0f};
inline constexpr AxisCross topViewCross{79.0f, 105.0f, 190.0f, 5.0f, 149.0f, 155.0f, 1.0f};
inline constexpr AxisCross sideViewCross{239.0f, 95.0f, 0.0f, 165.0f, 51.0f, 320.0f, 0.0f};

}  // namespace tessal
