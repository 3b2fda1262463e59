// The values of one frame of the axonometry sweep, and the tables the sweep
// keeps: each point's image, and each edge's ends on the screen in the frame
// being drawn and in the one drawn before, which the erase retraces. All in
// single precision, every formula evaluated in the order written.
#pragma once

#include "bodies/body.h"
#include "views/sweep_constants.h"

namespace tessal {

struct SweepFrame {
    float sweepStep = 0.0f;  // W, the number of the frame
    float alpha = 0.0f;      // image angle of the x axis below the horizontal, radians
    float beta = 0.0f;       // image angle of the y axis below the horizontal, radians
    float sa = 0.0f, ca = 0.0f, sb = 0.0f, cb = 0.0f;
    float T1 = 0.0f, T2 = 0.0f, T3 = 0.0f;
    float ux = 0.0f, uy = 0.0f, uz = 0.0f;  // foreshortening of the three axes
    bool drawable = false;                  // false when a divisor is exactly zero
};

struct EdgeEnds {
    float startColumn = 0.0f;
    float startRow = 0.0f;
    float endColumn = 0.0f;
    float endRow = 0.0f;
};

// Kept from frame to frame and from one sweep to the next; never cleared.
struct SweepTables {
    float imageU[pointSlots] = {};
    float imageV[pointSlots] = {};
    EdgeEnds currentEnds[edgeSlots] = {};
    EdgeEnds previousEnds[edgeSlots] = {};
    // Which edges the frame drawn last drew dashed, so that the erase
    // retraces them as they were drawn.
    bool previousDashed[edgeSlots] = {};
};

// Sine and cosine rounded once to single precision from the exact result.
float sineOf(float angle);
float cosineOf(float angle);

SweepFrame computeSweepFrame(const SweepConstants& constants, float sweepStep);
// The images of points 1 up to the point count, then each edge's ends.
void projectBody(const Body& body, const SweepFrame& frame, SweepTables& tables);

}  // namespace tessal
