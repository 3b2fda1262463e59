// Which edges of a body a picture shows as visible and which as hidden. The
// rule holds for a body whose edges all lie on the surface of the convex
// hull of the points they join: the faces are that hull's faces, and an
// edge is visible when one of the faces it lies on faces the observer or is
// seen edge-on. Decided in double precision from the body's coordinates,
// with fixed-size tables only, since it runs for every sweep frame; the
// drawing itself stays in single precision.
#pragma once

#include <cstdint>

#include "bodies/body.h"
#include "views/sweep_frame.h"
#include "views/views_observer.h"

namespace tessal {

// Where the observer looks, not necessarily of unit length.
struct SightDirection {
    double x = 0.0, y = 0.0, z = 0.0;
};

// Why the rule does not apply to a body; its edges are then all drawn solid.
enum class VisibilityRefusal {
    None,
    FewerThanFourPoints,  // the edges join fewer than four distinct points
    AllInOnePlane,
    ZeroLengthEdge,  // an edge whose two ends are one point
    EdgeInsideHull,  // an edge on no face of the hull: the body is not convex
};

// A hull of n distinct points has at most 2n - 4 faces.
inline constexpr int hullFaceSlots = 2 * pointSlots - 4;

struct HullFace {
    double normal[3] = {};  // outward, of unit length
    double offset = 0.0;    // the plane: normal . p = offset
};

// The faces of the convex hull of the points the body's edges join, found
// once per body, and for each edge the faces it lies on.
struct BodyHull {
    int faceCount = 0;
    HullFace faces[hullFaceSlots] = {};
    // Bit f set: the edge lies on face f. Edges 1 up to the edge count.
    std::uint64_t edgeFaces[edgeSlots] = {};
    VisibilityRefusal refusal = VisibilityRefusal::None;
};

BodyHull hullOf(const Body& body);

// hidden[k] for the edges 1 up to the edge count; all false when refused.
struct EdgeVisibility {
    bool hidden[edgeSlots] = {};
};

EdgeVisibility edgeVisibility(const Body& body, const BodyHull& hull, SightDirection sight);

// The observers, along u x r with r and u the body's directions that the
// picture draws to the right and upwards: the front view along -x, the top
// view along -z, the side view along +y (the axonometry quarter's sight is
// its frame's), a sweep frame along the direction of its projection.
SightDirection sightOf(View view);
SightDirection sightOf(const SweepFrame& frame);

// Why the body keeps every edge solid, in German in the screen's code page
// (at most 38 characters, for the panel); empty for None.
const char* refusalText(VisibilityRefusal refusal);
// The same in English, for the one line on standard error of a headless run.
const char* refusalReason(VisibilityRefusal refusal);

}  // namespace tessal
