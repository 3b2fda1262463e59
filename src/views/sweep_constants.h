// The four constants of the axonometry sweep, set once at start-up: the
// degree-to-radian factor, the image angles of the x and y axes at step 0
// (in degrees; 60.001 and 0.001 keep every divisor of a frame away from 0),
// and the number of the last step.
#pragma once

#include <numbers>

namespace tessal {

struct SweepConstants {
    float degreeToRadian = 0.0f;
    float alphaStart = 0.0f;
    float betaStart = 0.0f;
    float sweepEnd = 0.0f;
};

// The values start-up sets, each rounded once to single precision.
inline constexpr SweepConstants sweepConstantsAtStartUp{
    static_cast<float>(std::numbers::pi / 180.0), 60.001f, 0.001f, 60.0f};

}  // namespace tessal
