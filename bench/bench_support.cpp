// The bodies, constants and the frame drawing that the benchmarks and the
// pacing tool share; the frame follows the sweep's own order of work.
#include "bench_support.h"

#include <cmath>
#include <numbers>

#include "bodies/built_in_body.h"
#include "bodies/built_in_data.h"
#include "views/axonometry_sweep.h"

namespace tessal::bench {

namespace {

constexpr int prismSides = 10;

// Two decagons of radius 2 at heights -1 and 1: the rings, the uprights
// and one diagonal per side give 40 edges, and at magnification 15 the
// picture stays inside its quarter.
Body largestBody() {
    Body body;
    body.pointCount = 2.0f * prismSides;
    body.edgeCount = 4.0f * prismSides;
    for (int corner = 1; corner <= prismSides; ++corner) {
        const double angle = 2.0 * std::numbers::pi * (corner - 1) / prismSides;
        const auto x = static_cast<float>(2.0 * std::cos(angle));
        const auto y = static_cast<float>(2.0 * std::sin(angle));
        for (const int level : {0, 1}) {
            const int point = corner + level * prismSides;
            body.pointX[point] = x;
            body.pointY[point] = y;
            body.pointZ[point] = level == 0 ? -1.0f : 1.0f;
        }
    }
    for (int corner = 1; corner <= prismSides; ++corner) {
        const int next = corner % prismSides + 1;
        const int edges[4][2] = {{corner, next},
                                 {corner + prismSides, next + prismSides},
                                 {corner, corner + prismSides},
                                 {corner, next + prismSides}};
        for (int kind = 0; kind < 4; ++kind) {
            const int edge = corner + kind * prismSides;
            body.edgeStart[edge] = static_cast<float>(edges[kind][0]);
            body.edgeEnd[edge] = static_cast<float>(edges[kind][1]);
        }
    }
    body.magnification = 15.0f;
    return body;
}

}  // namespace

Body makeBody(BenchBody which, GraphicsScreen& screen) {
    if (which == BenchBody::Largest) {
        screen.clearScreen();
        return largestBody();
    }
    Body body;
    BuiltInData data;
    rewindBuiltInData(data);
    loadBuiltInBody(static_cast<BuiltInBody>(which), body, data, screen);
    return body;
}

SweepConstants startUpConstants() {
    return sweepConstantsAtStartUp;
}

bool drawSweepFrame(const Body& body, const SweepConstants& constants, float sweepStep,
                    SweepTables& tables, GraphicsScreen& screen) {
    const SweepFrame frame = computeSweepFrame(constants, sweepStep);
    if (!frame.drawable) {
        return false;
    }
    drawSweepFrame(body, frame, tables, screen);
    return true;
}

}  // namespace tessal::bench
