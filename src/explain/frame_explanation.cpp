#include "explain/frame_explanation.h"

#include <cmath>
#include <numbers>

namespace tessal {

namespace {

double degreesOf(float radians) {
    return static_cast<double>(radians) * 180.0 / std::numbers::pi;
}

// Cut, not rounded, to three decimals: a ratio below 1 never shows as
// 1.000, and the isometric frame's ratios (0.816505, 0.816505, 0.816480,
// all about the square root of 2/3) show as the equal 0.816 they are to
// three decimals. The product is exact in double precision.
int thousandthsCut(float ratio) {
    return static_cast<int>(std::floor(static_cast<double>(ratio) * 1000.0));
}

AxonometryKind kindOf(const int (&ratios)[3]) {
    const bool xy = ratios[0] == ratios[1];
    const bool xz = ratios[0] == ratios[2];
    const bool yz = ratios[1] == ratios[2];
    if (xy && xz) {
        return AxonometryKind::Isometric;
    }
    return xy || xz || yz ? AxonometryKind::Dimetric : AxonometryKind::Trimetric;
}

}  // namespace

FrameExplanation explainFrame(const SweepFrame& frame, float lastStep) {
    FrameExplanation explanation;
    explanation.frameNumber = static_cast<int>(frame.sweepStep);
    explanation.lastFrame = static_cast<int>(lastStep);
    // The image of z points straight up, those of x and y lie alpha and beta
    // below the horizontal on either side.
    explanation.angleXZ = static_cast<int>(std::lround(90.0 + degreesOf(frame.alpha)));
    explanation.angleYZ = static_cast<int>(std::lround(90.0 + degreesOf(frame.beta)));
    explanation.angleXY = 360 - explanation.angleXZ - explanation.angleYZ;
    const float ratios[3] = {frame.ux, frame.uy, frame.uz};
    for (int axis = 0; axis < 3; ++axis) {
        explanation.ratioThousandths[axis] = thousandthsCut(ratios[axis]);
    }
    const float squareSum = frame.ux * frame.ux + frame.uy * frame.uy + frame.uz * frame.uz;
    explanation.squareSumThousandths =
        static_cast<int>(std::lround(static_cast<double>(squareSum) * 1000.0));
    explanation.kind = kindOf(explanation.ratioThousandths);
    return explanation;
}

}  // namespace tessal
