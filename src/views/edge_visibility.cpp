#include "views/edge_visibility.h"

#include <cmath>

#include "base/message_catalog.h"

namespace tessal {

namespace {

// Points closer than this share a place, and a point this near a plane lies
// in it; relative to the body's size, so that coordinates typed as decimals
// (single precision holds 0.1 only to about 1e-8) keep their intended faces.
constexpr double placeTolerance = 1e-6;
// A face whose normal is this near to a right angle with the line of sight
// (as a cosine) is seen edge-on: its edges are outline edges.
constexpr double edgeOnTolerance = 1e-6;

struct Vector {
    double x = 0.0, y = 0.0, z = 0.0;
};

Vector minus(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double length(Vector a) {
    return std::sqrt(dot(a, a));
}

// The distinct places the edges join, and which place each edge's ends are.
struct JoinedPlaces {
    int count = 0;
    Vector place[pointSlots];
    int edgeStart[edgeSlots];  // -1: the edge is not drawn (a point outside the slots)
    int edgeEnd[edgeSlots];
    double tolerance = 0.0;
};

Vector pointAt(const Body& body, int slot) {
    return {static_cast<double>(body.pointX[slot]), static_cast<double>(body.pointY[slot]),
            static_cast<double>(body.pointZ[slot])};
}

// The largest extent of the joined points along an axis.
double sizeOf(const Body& body, const bool (&joined)[pointSlots]) {
    const double far = HUGE_VAL;
    Vector low{far, far, far};
    Vector high{-far, -far, -far};
    for (int slot = 0; slot < pointSlots; ++slot) {
        if (joined[slot]) {
            const Vector p = pointAt(body, slot);
            low = {std::fmin(low.x, p.x), std::fmin(low.y, p.y), std::fmin(low.z, p.z)};
            high = {std::fmax(high.x, p.x), std::fmax(high.y, p.y), std::fmax(high.z, p.z)};
        }
    }
    return std::fmax(high.x - low.x, std::fmax(high.y - low.y, high.z - low.z));
}

int placeOf(JoinedPlaces& places, Vector p) {
    for (int i = 0; i < places.count; ++i) {
        if (length(minus(places.place[i], p)) <= places.tolerance) {
            return i;
        }
    }
    places.place[places.count] = p;
    return places.count++;
}

JoinedPlaces joinedPlaces(const Body& body) {
    JoinedPlaces places;
    bool joined[pointSlots] = {};
    for (int k = 0; k < edgeSlots; ++k) {
        places.edgeStart[k] = places.edgeEnd[k] = -1;
    }
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        const auto s = pointSlot(body.edgeStart[k]);
        const auto e = pointSlot(body.edgeEnd[k]);
        if (s && e) {
            joined[*s] = joined[*e] = true;
        }
    });
    places.tolerance = placeTolerance * sizeOf(body, joined);
    int placeOfSlot[pointSlots];
    for (int slot = 0; slot < pointSlots; ++slot) {
        placeOfSlot[slot] = joined[slot] ? placeOf(places, pointAt(body, slot)) : -1;
    }
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        const auto s = pointSlot(body.edgeStart[k]);
        const auto e = pointSlot(body.edgeEnd[k]);
        if (s && e) {
            places.edgeStart[k] = placeOfSlot[*s];
            places.edgeEnd[k] = placeOfSlot[*e];
        }
    });
    return places;
}

// The largest distance of a place by `distance`, and that place.
template <typename Distance>
double farthest(const JoinedPlaces& places, Distance distance, Vector& at) {
    double largest = -1.0;
    for (int i = 0; i < places.count; ++i) {
        const double d = distance(places.place[i]);
        if (d > largest) {
            largest = d;
            at = places.place[i];
        }
    }
    return largest;
}

// Whether the places span space: one far from the first, a third far from
// their line, a fourth far from the plane of the three.
bool spansSpace(const JoinedPlaces& places) {
    const Vector first = places.place[0];
    Vector second;
    Vector third;
    Vector fourth;
    const auto fromFirst = [&](Vector p) { return length(minus(p, first)); };
    if (!(farthest(places, fromFirst, second) > places.tolerance)) {
        return false;
    }
    const Vector along = minus(second, first);
    const auto fromLine = [&](Vector p) {
        return length(cross(along, minus(p, first))) / length(along);
    };
    if (!(farthest(places, fromLine, third) > places.tolerance)) {
        return false;
    }
    const Vector normal = cross(along, minus(third, first));
    const auto fromPlane = [&](Vector p) {
        return std::fabs(dot(normal, minus(p, first))) / length(normal);
    };
    return farthest(places, fromPlane, fourth) > places.tolerance;
}

// The places in a face's plane, one bit each, and how well the three
// places that gave the plane fix it (twice their triangle's area).
struct FacePlane {
    HullFace face;
    std::uint32_t inPlane = 0;
    double spread = 0.0;
};

// The plane through three places when every place lies on one side of it
// or in it, with its normal pointing away from them.
bool supportingPlane(const JoinedPlaces& places, int a, int b, int c, FacePlane& plane) {
    const Vector normal =
        cross(minus(places.place[b], places.place[a]), minus(places.place[c], places.place[a]));
    const double spread = length(normal);
    const double base = length(minus(places.place[b], places.place[a]));
    if (!(base > places.tolerance) || !(spread / base > places.tolerance)) {
        return false;  // the three lie on one line
    }
    Vector unit{normal.x / spread, normal.y / spread, normal.z / spread};
    const double offset = dot(unit, places.place[a]);
    bool above = false;
    bool below = false;
    std::uint32_t inPlane = 0;
    for (int i = 0; i < places.count; ++i) {
        const double distance = dot(unit, places.place[i]) - offset;
        above = above || distance > places.tolerance;
        below = below || distance < -places.tolerance;
        if (std::fabs(distance) <= places.tolerance) {
            inPlane |= 1u << i;
        }
    }
    if (above == below) {
        return false;
    }
    const double sign = above ? -1.0 : 1.0;
    plane.face = {{sign * unit.x, sign * unit.y, sign * unit.z}, sign * offset};
    plane.inPlane = inPlane;
    plane.spread = spread;
    return true;
}

// Every three places that fix a supporting plane; planes through the same
// places are one face, taken from the three that fix it best.
bool findFaces(const JoinedPlaces& places, FacePlane (&faces)[hullFaceSlots], int& faceCount) {
    faceCount = 0;
    for (int a = 0; a < places.count; ++a) {
        for (int b = a + 1; b < places.count; ++b) {
            for (int c = b + 1; c < places.count; ++c) {
                FacePlane plane;
                if (!supportingPlane(places, a, b, c, plane)) {
                    continue;
                }
                int f = 0;
                while (f < faceCount && faces[f].inPlane != plane.inPlane) {
                    ++f;
                }
                if (f == faceCount) {
                    if (faceCount == hullFaceSlots) {
                        return false;  // only a body all but flat gets here
                    }
                    faces[faceCount++] = plane;
                } else if (plane.spread > faces[f].spread) {
                    faces[f] = plane;
                }
            }
        }
    }
    return true;
}

bool hasZeroLengthEdge(const Body& body, const JoinedPlaces& places) {
    bool found = false;
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        found = found || (places.edgeStart[k] >= 0 && places.edgeStart[k] == places.edgeEnd[k]);
    });
    return found;
}

Vector unitOf(Vector v) {
    const double l = length(v);
    return l > 0.0 ? Vector{v.x / l, v.y / l, v.z / l} : Vector{};
}

}  // namespace

BodyHull hullOf(const Body& body) {
    BodyHull hull;
    const JoinedPlaces places = joinedPlaces(body);
    if (places.count < 4) {
        hull.refusal = VisibilityRefusal::FewerThanFourPoints;
        return hull;
    }
    FacePlane faces[hullFaceSlots];
    int faceCount = 0;
    if (!spansSpace(places) || !findFaces(places, faces, faceCount)) {
        hull.refusal = VisibilityRefusal::AllInOnePlane;
        return hull;
    }
    if (hasZeroLengthEdge(body, places)) {
        hull.refusal = VisibilityRefusal::ZeroLengthEdge;
        return hull;
    }
    hull.faceCount = faceCount;
    for (int f = 0; f < faceCount; ++f) {
        hull.faces[f] = faces[f].face;
    }
    bool everyEdgeOnAFace = true;
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        if (places.edgeStart[k] < 0) {
            return;
        }
        const std::uint32_t ends = (1u << places.edgeStart[k]) | (1u << places.edgeEnd[k]);
        for (int f = 0; f < faceCount; ++f) {
            if ((faces[f].inPlane & ends) == ends) {
                hull.edgeFaces[k] |= std::uint64_t{1} << f;
            }
        }
        everyEdgeOnAFace = everyEdgeOnAFace && hull.edgeFaces[k] != 0;
    });
    if (!everyEdgeOnAFace) {
        hull = BodyHull{};
        hull.refusal = VisibilityRefusal::EdgeInsideHull;
    }
    return hull;
}

EdgeVisibility edgeVisibility(const Body& body, const BodyHull& hull, SightDirection sight) {
    EdgeVisibility visibility;
    if (hull.refusal != VisibilityRefusal::None) {
        return visibility;
    }
    const Vector s = unitOf({sight.x, sight.y, sight.z});
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        bool seen = hull.edgeFaces[k] == 0;  // an edge not drawn is not hidden
        for (int f = 0; f < hull.faceCount && !seen; ++f) {
            if ((hull.edgeFaces[k] >> f & 1u) != 0) {
                const HullFace& face = hull.faces[f];
                // Facing the observer (negative) or edge-on (about zero).
                seen = dot({face.normal[0], face.normal[1], face.normal[2]}, s) <= edgeOnTolerance;
            }
        }
        visibility.hidden[k] = !seen;
    });
    return visibility;
}

SightDirection sightOf(View view) {
    switch (view) {
        case View::Front:
            return {-1.0, 0.0, 0.0};
        case View::Top:
            return {0.0, 0.0, -1.0};
        case View::Side:
            return {0.0, 1.0, 0.0};
        case View::Axonometry:
            break;  // each frame has its own
    }
    return {};
}

SightDirection sightOf(const SweepFrame& frame) {
    // The projection's rows: imageU = r . p and imageV = u . p.
    const auto d = [](float value) { return static_cast<double>(value); };
    const Vector right{-d(frame.ux) * d(frame.ca), d(frame.uy) * d(frame.cb), 0.0};
    const Vector up{-d(frame.ux) * d(frame.sa), -d(frame.uy) * d(frame.sb), d(frame.uz)};
    const Vector sight = cross(up, right);
    return {sight.x, sight.y, sight.z};
}

const char* refusalText(VisibilityRefusal refusal) {
    switch (refusal) {
        case VisibilityRefusal::None:
            return "";
        case VisibilityRefusal::FewerThanFourPoints:
            return "weniger als vier Punkte";
        case VisibilityRefusal::AllInOnePlane:
            return "alle Punkte in einer Ebene";
        case VisibilityRefusal::ZeroLengthEdge:
            return "eine Kante hat die L\x84nge 0";
        case VisibilityRefusal::EdgeInsideHull:
            return "eine Kante im Innern: nicht konvex";
    }
    return "";
}

const char* refusalReason(VisibilityRefusal refusal) {
    switch (refusal) {
        case VisibilityRefusal::None:
            return "";
        case VisibilityRefusal::FewerThanFourPoints:
            return tr("the edges join fewer than four points");
        case VisibilityRefusal::AllInOnePlane:
            return tr("all points lie in one plane");
        case VisibilityRefusal::ZeroLengthEdge:
            return tr("an edge has length 0");
        case VisibilityRefusal::EdgeInsideHull:
            return tr("an edge lies inside the body's convex hull (the body is not convex)");
    }
    return "";
}

}  // namespace tessal
