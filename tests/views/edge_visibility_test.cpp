// Which edges are hidden, worked out by hand from the faces of each body and
// the direction its observer looks in, and the bodies the rule refuses.
#include "views/edge_visibility.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>

#include "bodies/body.h"
#include "views/sweep_constants.h"
#include "views/sweep_frame.h"

namespace tessal {
namespace {

struct Point {
    float x, y, z;
};
// The edges as pairs of point numbers, one after the other.
Body bodyOf(std::initializer_list<Point> points, std::initializer_list<int> edgeEnds) {
    Body body;
    int i = 0;
    for (const Point& p : points) {
        ++i;
        body.pointX[i] = p.x;
        body.pointY[i] = p.y;
        body.pointZ[i] = p.z;
    }
    body.pointCount = static_cast<float>(i);
    int k = 0;
    for (auto end = edgeEnds.begin(); end != edgeEnds.end(); end += 2) {
        ++k;
        body.edgeStart[k] = static_cast<float>(end[0]);
        body.edgeEnd[k] = static_cast<float>(end[1]);
    }
    body.edgeCount = static_cast<float>(k);
    body.magnification = 40.0f;
    return body;
}

// The octahedron: points 1 to 4 around the equator (+x, +y, -x, -y), 5 at
// the top, 6 at the bottom; edges 1-4 the equator, 5-8 to the top, 9-12 to
// the bottom.
Body octahedron() {
    return bodyOf({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
                  {1, 2, 2, 3, 3, 4, 4, 1, 1, 5, 2, 5, 3, 5, 4, 5, 1, 6, 2, 6, 3, 6, 4, 6});
}

// A box of x from 0 to dx, y to dy, z to dz: 1 (0,0,0), 2 (dx,0,0), 3
// (dx,dy,0), 4 (0,dy,0), and 5 to 8 above them; edges 1-4 the bottom, 5-8
// the top, 9-12 upright. The built-in cuboid is the box 1, 2, 3.
Body box(float dx, float dy, float dz) {
    return bodyOf({{0, 0, 0},
                   {dx, 0, 0},
                   {dx, dy, 0},
                   {0, dy, 0},
                   {0, 0, dz},
                   {dx, 0, dz},
                   {dx, dy, dz},
                   {0, dy, dz}},
                  {1, 2, 2, 3, 3, 4, 4, 1, 5, 6, 6, 7, 7, 8, 8, 5, 1, 5, 2, 6, 3, 7, 4, 8});
}
Body cube() {
    return box(1, 1, 1);
}
Body cuboid() {
    return box(1, 2, 3);
}

std::set<int> hiddenEdges(const Body& body, SightDirection sight) {
    const BodyHull hull = hullOf(body);
    EXPECT_EQ(hull.refusal, VisibilityRefusal::None);
    const EdgeVisibility visibility = edgeVisibility(body, hull, sight);
    std::set<int> hidden;
    for (int k = 0; k < edgeSlots; ++k) {
        if (visibility.hidden[k]) {
            hidden.insert(k);
        }
    }
    return hidden;
}

struct SightCase {
    const char* what;
    Body body;
    SightDirection sight;
    std::set<int> hidden;
};

TEST(EdgeVisibility, BodiesSeenFromGivenDirections) {
    Body cubeWithDiagonal = cube();
    cubeWithDiagonal.edgeStart[13] = 1.0f;  // across the back face x = 0
    cubeWithDiagonal.edgeEnd[13] = 8.0f;
    cubeWithDiagonal.edgeCount = 13.0f;
    Body cubeWithLoosePoint = cube();
    cubeWithLoosePoint.pointX[9] = 5.0f;  // joined by no edge: not part of the hull
    cubeWithLoosePoint.pointY[9] = 5.0f;
    cubeWithLoosePoint.pointZ[9] = 5.0f;
    cubeWithLoosePoint.pointCount = 9.0f;
    // A corner of a cube at the origin, point 0, which edges may join.
    const Body corner =
        bodyOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 1, 0, 2, 0, 3, 1, 2, 2, 3, 3, 1});
    // A three-sided prism whose slanted side holds two more points of the
    // bottom and the top, typed as decimals: single precision puts them a
    // few 1e-9 off the plane x + y = 0.3, which still holds them.
    const Body decimalPrism = bodyOf({{0, 0, 0},
                                      {0.3f, 0, 0},
                                      {0.2f, 0.1f, 0},
                                      {0.1f, 0.2f, 0},
                                      {0, 0.3f, 0},
                                      {0, 0, 1},
                                      {0.3f, 0, 1},
                                      {0.2f, 0.1f, 1},
                                      {0.1f, 0.2f, 1},
                                      {0, 0.3f, 1}},
                                     {1, 2, 2,  3,  3, 4, 4, 5, 5, 1, 6, 7, 7, 8, 8,
                                      9, 9, 10, 10, 6, 1, 6, 2, 7, 3, 8, 4, 9, 5, 10});
    const SightCase cases[] = {
        // Along -x the faces x = 1 and x = 0 face the observer and away;
        // the other four are edge-on, and every edge lies on one of them.
        {"cube from the front", cube(), {-1, 0, 0}, {}},
        // The diagonal lies on the back face alone.
        {"cube with a back diagonal from the front", cubeWithDiagonal, {-1, 0, 0}, {13}},
        // Looking along -(1, 1, 1): the faces x = 0, y = 0, z = 0 turn away,
        // so the three edges at (0, 0, 0) are hidden.
        {"cube from above, right, front", cube(), {-1, -1, -1}, {1, 4, 9}},
        {"cube with a loose point", cubeWithLoosePoint, {-1, -1, -1}, {1, 4, 9}},
        // From the other side the three edges at (1, 1, 1) are hidden.
        {"cube from below, left, behind", cube(), {1, 1, 1}, {6, 7, 11}},
        // Looking along -(2, 1, 0): x = 0 and y = 0 turn away, top and
        // bottom are edge-on; only the upright edge at (0, 0) is hidden.
        {"cube from the front right, level", cube(), {-2, -1, 0}, {9}},
        {"cube with the diagonal, level", cubeWithDiagonal, {-2, -1, 0}, {9, 13}},
        // The octahedron's faces have the normals (+-1, +-1, +-1)/sqrt 3;
        // along a view's axis the four faces on the far side turn away, so
        // the four edges at the far point are hidden.
        {"octahedron, front view", octahedron(), sightOf(View::Front), {2, 3, 7, 11}},
        {"octahedron, top view", octahedron(), sightOf(View::Top), {9, 10, 11, 12}},
        {"octahedron, side view", octahedron(), sightOf(View::Side), {1, 2, 6, 10}},
        // The corner's faces: x = 0, y = 0, z = 0 and x + y + z = 1.
        {"corner at the origin from outside", corner, {-1, -1, -1}, {1, 2, 3}},
        {"corner at the origin from inside", corner, {1, 1, 1}, {}},
        // Seen against the slanted side, only the upright edge at the origin
        // is behind it; from behind, the two uprights in its middle.
        {"prism in decimals, from the slanted side", decimalPrism, {-1, -1, 0}, {11}},
        {"prism in decimals, from behind", decimalPrism, {1, 1, 0}, {13, 14}},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hiddenEdges(c.body, c.sight), c.hidden);
    }
}

TEST(EdgeVisibility, TheViewsLookAlongTheirAxes) {
    // u x r: front (up z, right y), top (up -x, right y), side (up z, right x).
    const struct {
        View view;
        double x, y, z;
    } cases[] = {{View::Front, -1, 0, 0}, {View::Top, 0, 0, -1}, {View::Side, 0, 1, 0}};
    for (const auto& c : cases) {
        const SightDirection sight = sightOf(c.view);
        EXPECT_EQ(sight.x, c.x);
        EXPECT_EQ(sight.y, c.y);
        EXPECT_EQ(sight.z, c.z);
    }
}

// In a normal axonometry whose axes are shortened to ux, uy and uz, the
// line of sight makes angles with the axes whose cosines are the square
// roots of 1 - ux², 1 - uy², 1 - uz²; here with the ratios from the image
// angles alone: ux² = sin b / (cos a sin(a + b)), uy² = sin a / (cos b
// sin(a + b)), uz² = 1 - tan a tan b, the observer looking down, to the
// left and away from the x axis's positive end (all three negative).
SightDirection sightFromImageAngles(double alphaDegrees, double betaDegrees) {
    const double a = alphaDegrees * 3.14159265358979323846 / 180.0;
    const double b = betaDegrees * 3.14159265358979323846 / 180.0;
    const double ux2 = std::sin(b) / (std::cos(a) * std::sin(a + b));
    const double uy2 = std::sin(a) / (std::cos(b) * std::sin(a + b));
    const double uz2 = 1.0 - std::tan(a) * std::tan(b);
    return {-std::sqrt(1.0 - ux2), -std::sqrt(1.0 - uy2), -std::sqrt(1.0 - uz2)};
}

TEST(EdgeVisibility, ASweepFrameLooksAlongItsProjection) {
    const SweepConstants constants = sweepConstantsAtStartUp;
    for (int w : {0, 12, 30, 49, 60}) {
        SCOPED_TRACE("W = " + std::to_string(w));
        const SightDirection got = sightOf(computeSweepFrame(constants, static_cast<float>(w)));
        const SightDirection want = sightFromImageAngles(60.001 - w, 0.001 + w);
        const double length = std::sqrt(got.x * got.x + got.y * got.y + got.z * got.z);
        EXPECT_NEAR(got.x / length, want.x, 2e-5);
        EXPECT_NEAR(got.y / length, want.y, 2e-5);
        EXPECT_NEAR(got.z / length, want.z, 2e-5);
    }
}

struct FrameCase {
    int sweepStep;
    std::set<int> hidden;
};

// With the sight's cosines cx, cy, cz (all looking down, left and away from
// +x), the face with signs (sx, sy, sz) faces the observer when sx cx + sy cy
// + sz cz > 0. At W = 11 cx = 0.8149, cy = 0.3350, cz = 0.4729: the face
// (+, -, -) still faces it (0.0070), and the four faces around point 3
// (-x) turn away. At W = 12 (0.8007, 0.3503, 0.4859) it has turned away
// (-0.0355) and (-, +, +) has turned to it: the edges 2-3 and 3-5 come into
// sight and 4-6 goes out of it. At W = 49 the same happens around point 4.
TEST(EdgeVisibility, TheOctahedronChangesBetweenFrames) {
    const FrameCase cases[] = {
        {0, {2, 3, 7, 11}}, {11, {2, 3, 7, 11}}, {12, {3, 11, 12}},   {30, {3, 11, 12}},
        {48, {3, 11, 12}},  {49, {3, 4, 8, 12}}, {60, {3, 4, 8, 12}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE("W = " + std::to_string(c.sweepStep));
        const SweepFrame frame =
            computeSweepFrame(sweepConstantsAtStartUp, static_cast<float>(c.sweepStep));
        EXPECT_EQ(hiddenEdges(octahedron(), sightOf(frame)), c.hidden);
    }
}

// Every frame looks down, left and away from +x, so the cuboid's faces
// x = 0, y = 0 and z = 0 turn away throughout: the edges at point 1.
TEST(EdgeVisibility, TheCuboidHidesTheEdgesAtItsBackCornerInEveryFrame) {
    for (int w = 0; w <= 60; ++w) {
        SCOPED_TRACE("W = " + std::to_string(w));
        const SweepFrame frame = computeSweepFrame(sweepConstantsAtStartUp, static_cast<float>(w));
        EXPECT_EQ(hiddenEdges(cuboid(), sightOf(frame)), (std::set<int>{1, 4, 9}));
    }
}

struct RefusalCase {
    const char* what;
    Body body;
    VisibilityRefusal refusal;
};

TEST(BodyHull, RefusesBodiesTheRuleDoesNotFit) {
    const Body tetrahedron =
        bodyOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 2, 1, 3, 1, 4, 2, 3, 3, 4, 4, 2});
    Body loopEdge = tetrahedron;
    loopEdge.edgeStart[7] = 2.0f;
    loopEdge.edgeEnd[7] = 2.0f;
    loopEdge.edgeCount = 7.0f;
    Body twinPoint = tetrahedron;  // point 5 at point 1's place, joined to it
    twinPoint.pointCount = 5.0f;
    twinPoint.edgeStart[7] = 1.0f;
    twinPoint.edgeEnd[7] = 5.0f;
    twinPoint.edgeCount = 7.0f;
    Body inner = tetrahedron;  // point 5 inside, joined to a corner
    inner.pointX[5] = inner.pointY[5] = inner.pointZ[5] = 0.2f;
    inner.pointCount = 5.0f;
    inner.edgeStart[7] = 2.0f;
    inner.edgeEnd[7] = 5.0f;
    inner.edgeCount = 7.0f;
    // An L-shaped prism: the upright edge at the inner corner (1, 1) lies
    // in no face of the hull (the edges into the corner lie in the floor
    // and the roof, whose planes hold them).
    const Body lPrism = bodyOf({{0, 0, 0},
                                {2, 0, 0},
                                {2, 1, 0},
                                {1, 1, 0},
                                {1, 2, 0},
                                {0, 2, 0},
                                {0, 0, 1},
                                {2, 0, 1},
                                {2, 1, 1},
                                {1, 1, 1},
                                {1, 2, 1},
                                {0, 2, 1}},
                               {1,  2,  2,  3,  3,  4, 4, 5, 5, 6, 6, 1, 7, 8,  8, 9,  9, 10,
                                10, 11, 11, 12, 12, 7, 1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12});
    const RefusalCase cases[] = {
        {"no edges", bodyOf({{1, 0, 0}, {0, 1, 0}}, {}), VisibilityRefusal::FewerThanFourPoints},
        {"a triangle", bodyOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 2, 2, 3, 3, 1}),
         VisibilityRefusal::FewerThanFourPoints},
        {"a square with its diagonal",
         bodyOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, 2, 2, 3, 3, 4, 4, 1, 1, 3}),
         VisibilityRefusal::AllInOnePlane},
        {"four points on a line",
         bodyOf({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {1, 2, 3, 4}),
         VisibilityRefusal::AllInOnePlane},
        {"an edge from a point to itself", loopEdge, VisibilityRefusal::ZeroLengthEdge},
        {"an edge between two points at one place", twinPoint, VisibilityRefusal::ZeroLengthEdge},
        {"an edge to a point inside", inner, VisibilityRefusal::EdgeInsideHull},
        {"an L-shaped prism", lPrism, VisibilityRefusal::EdgeInsideHull},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BodyHull hull = hullOf(c.body);
        EXPECT_EQ(hull.refusal, c.refusal);
        EXPECT_STRNE(refusalText(hull.refusal), "");
        EXPECT_STRNE(refusalReason(hull.refusal), "");
        // Nothing is hidden, from any side.
        for (const SightDirection sight :
             {SightDirection{-1, -1, -1}, SightDirection{1, 1, 1}, SightDirection{-1, 0, 0}}) {
            const EdgeVisibility visibility = edgeVisibility(c.body, hull, sight);
            for (int k = 0; k < edgeSlots; ++k) {
                EXPECT_FALSE(visibility.hidden[k]) << "edge " << k;
            }
        }
    }
}

TEST(BodyHull, FindsTheFacesOfTheBuiltInBodies) {
    const struct {
        const char* what;
        Body body;
        int faces;
    } cases[] = {{"octahedron", octahedron(), 8}, {"cuboid", cuboid(), 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BodyHull hull = hullOf(c.body);
        EXPECT_EQ(hull.refusal, VisibilityRefusal::None);
        EXPECT_EQ(hull.faceCount, c.faces);
        // Every edge of these bodies joins two faces.
        for (int k = 1; k <= 12; ++k) {
            EXPECT_EQ(std::popcount(hull.edgeFaces[k]), 2) << "edge " << k;
        }
    }
}

}  // namespace
}  // namespace tessal
