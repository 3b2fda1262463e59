/*
 * Computes one axonometry picture in two stages: the image angles give sines, cosines and
 * foreshortening ratios, and these then carry a body's points and edge ends to the screen. A frame
 * must be complete before projectBody reads it; the results go into tables the caller owns.
 */
#include "views/sweep_frame.h"

#include <cmath>

namespace tessal {

// sinf and cosf are one unit in the last place off for some of the sweep's
// angles (cos alpha at W = 13, for one); double precision rounded once is
// the correctly rounded value.
float sineOf(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}
float cosineOf(float angle) {
    return static_cast<float>(std::cos(static_cast<double>(angle)));
}

SweepFrame computeSweepFrame(const SweepConstants& constants, float sweepStep) {
    const float w = sweepStep;
    // One angle falls as the other grows, so their sum stays near 60.002 degrees: step 13 gives
    // 47.001 and 13.001.
    SweepFrame f = frameOfImageAngles((constants.alphaStart - w) * constants.degreeToRadian,
                                      (constants.betaStart + w) * constants.degreeToRadian);
    f.sweepStep = w;
    return f;
}

SweepFrame frameOfImageAngles(float alpha, float beta) {
    SweepFrame f;
    f.alpha = alpha;
    f.beta = beta;
    f.sa = sineOf(f.alpha);
    f.sb = sineOf(f.beta);
    f.ca = cosineOf(f.alpha);
    f.cb = cosineOf(f.beta);
    f.T1 = f.ca * f.ca * f.sb + f.sa * f.ca * f.cb;
    f.T2 = f.cb * f.cb * f.sa + f.sb * f.ca * f.cb;
    f.T3 = f.ca * f.cb;
    // The three are divisors below. When one is zero the ratios stay 0, and projecting with them
    // would collapse the body onto the origin.
    f.drawable = f.T1 != 0.0f && f.T2 != 0.0f && f.T3 != 0.0f;
    if (!f.drawable) {
        return f;
    }
    f.ux = std::sqrt(std::fabs(f.sb / f.T1));
    f.uy = std::sqrt(std::fabs(f.sa / f.T2));
    f.uz = std::sqrt(std::fabs(1.0f - f.sa * f.sb / f.T3));
    return f;
}

void projectBody(const Body& body, const SweepFrame& f, SweepTables& tables) {
    forEachNumber(body.pointCount, pointSlots, [&](int i) {
        const float x = body.pointX[i];
        const float y = body.pointY[i];
        const float z = body.pointZ[i];
        tables.imageU[i] = (-x) * f.ux * f.ca + y * f.uy * f.cb;
        tables.imageV[i] = z * f.uz - x * f.ux * f.sa - y * f.uy * f.sb;
    });
    const float m = body.magnification;
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        const auto s = pointSlot(body.edgeStart[k]);
        const auto e = pointSlot(body.edgeEnd[k]);
        // Such an edge keeps the ends its entry already held.
        if (!s || !e) {
            return;
        }
        EdgeEnds& ends = tables.currentEnds[k];
        ends.startColumn = tables.imageU[*s] * m + 240.0f;
        // Rows grow downwards, hence the minus: an image height of 10 at magnification 2 lands on
        // row 130.
        ends.startRow = 150.0f - tables.imageV[*s] * m;
        ends.endColumn = tables.imageU[*e] * m + 240.0f;
        ends.endRow = 150.0f - tables.imageV[*e] * m;
    });
}

}  // namespace tessal
