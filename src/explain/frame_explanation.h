// What the panel says about one sweep frame, taken from the frame the sweep
// has computed: its number, the angles between the images of the axes, the
// three foreshortening ratios and the sum of their squares, and the kind of
// axonometry they make.
#pragma once

#include "views/sweep_frame.h"

namespace tessal {

enum class AxonometryKind { Isometric, Dimetric, Trimetric };

struct FrameExplanation {
    int frameNumber = 0;
    int lastFrame = 0;
    // Whole degrees between the images of x and z, y and z, x and y. The
    // first two are the numbers the halt line shows; the third makes 360.
    int angleXZ = 0;
    int angleYZ = 0;
    int angleXY = 0;
    // ux, uy and uz in thousandths, their first three decimals.
    int ratioThousandths[3] = {};
    // ux² + uy² + uz² in thousandths, rounded: 2000 in a normal axonometry.
    int squareSumThousandths = 0;
    AxonometryKind kind = AxonometryKind::Trimetric;
};

FrameExplanation explainFrame(const SweepFrame& frame, float lastStep);

}  // namespace tessal
