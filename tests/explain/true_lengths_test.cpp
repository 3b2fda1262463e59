// The table of true lengths: each edge's lengths in the three views, its
// true length and its inclinations, worked out by hand for the built-in
// pyramid and cuboid and for single edges, and the CSV text of the table.
#include "explain/true_lengths.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_text.h"

namespace tessal {
namespace {

Body oneEdge(float x1, float y1, float z1, float x2, float y2, float z2) {
    Body body;
    body.pointCount = 2.0f;
    body.edgeCount = 1.0f;
    body.pointX[1] = x1;
    body.pointY[1] = y1;
    body.pointZ[1] = z1;
    body.pointX[2] = x2;
    body.pointY[2] = y2;
    body.pointZ[2] = z2;
    body.edgeStart[1] = 1.0f;
    body.edgeEnd[1] = 2.0f;
    return body;
}

struct LengthsRow {
    const char* what;
    Body body;
    double top, front, side, trueLength, toTop, toFront;
};

TEST(TrueLengths, OfSingleEdgesWorkedOutByHand) {
    const LengthsRow rows[] = {
        // The pyramid's edge to its apex: sqrt 6 long, sqrt 2 in the
        // Grundriss, rising at arctan(2 / sqrt 2); in the Aufriss and the
        // Kreuzriss sqrt 5, leaning arctan(1 / sqrt 5) out of the Aufriss plane.
        {"(1, -1, 0) to (0, 0, 2)", oneEdge(1, -1, 0, 0, 0, 2), 1.4142136, 2.2360680, 2.2360680,
         2.4494897, 54.735610, 24.094843},
        // Along x: the Aufriss shows it as a point, at right angles to its plane.
        {"along x", oneEdge(0, 0, 0, 3, 0, 0), 3, 0, 3, 3, 0, 90},
        {"along y", oneEdge(0, 0, 0, 0, -2, 0), 2, 2, 0, 2, 0, 0},
        {"along z", oneEdge(0, 0, 1, 0, 0, 0), 0, 1, 1, 1, 90, 0},
        // The unit cube's space diagonal: sqrt 3, 35.26 degrees to both planes.
        {"space diagonal", oneEdge(0, 0, 0, 1, 1, 1), 1.4142136, 1.4142136, 1.4142136, 1.7320508,
         35.264390, 35.264390},
        {"zero length", oneEdge(1, 2, 3, 1, 2, 3), 0, 0, 0, 0, 0, 0},
    };
    for (const LengthsRow& row : rows) {
        SCOPED_TRACE(row.what);
        const BodyLengths lengths = lengthsOf(row.body);
        ASSERT_EQ(lengths.edgeCount, 1);
        const EdgeLengths& e = lengths.edges[0];
        EXPECT_EQ(e.edge, 1);
        EXPECT_EQ(e.startPoint, 1);
        EXPECT_EQ(e.endPoint, 2);
        EXPECT_NEAR(e.topViewLength, row.top, 1e-6);
        EXPECT_NEAR(e.frontViewLength, row.front, 1e-6);
        EXPECT_NEAR(e.sideViewLength, row.side, 1e-6);
        EXPECT_NEAR(e.trueLength, row.trueLength, 1e-6);
        EXPECT_NEAR(e.inclinationToTopPlane, row.toTop, 1e-5);
        EXPECT_NEAR(e.inclinationToFrontPlane, row.toFront, 1e-5);
    }
}

TEST(TrueLengths, TheBuiltInPyramidAsATable) {
    const BodyLengths lengths = lengthsOf(testing::bodyAfterKeys("x1<Enter>2<Enter>"));
    EXPECT_EQ(lengthsTable(lengths),
              "Kante,Anfangspunkt,Endpunkt,Länge im Grundriss,Länge im Aufriss,"
              "Länge im Kreuzriss,wahre Länge,Neigung zum Grundriss (°),Neigung zum Aufriss (°)\n"
              // The square base, 2 by 2, in the Grundriss plane; its edges along
              // x stand at right angles to the Aufriss plane.
              "1,1,2,2.000,2.000,0.000,2.000,0.00,0.00\n"
              "2,2,3,2.000,0.000,2.000,2.000,0.00,90.00\n"
              "3,3,4,2.000,2.000,0.000,2.000,0.00,0.00\n"
              "4,4,1,2.000,0.000,2.000,2.000,0.00,90.00\n"
              // The four edges to the apex, each as the one worked out above.
              "5,1,5,1.414,2.236,2.236,2.449,54.74,24.09\n"
              "6,2,5,1.414,2.236,2.236,2.449,54.74,24.09\n"
              "7,3,5,1.414,2.236,2.236,2.449,54.74,24.09\n"
              "8,4,5,1.414,2.236,2.236,2.449,54.74,24.09\n");
}

TEST(TrueLengths, EdgesTheViewsLeaveOutAreLeftOut) {
    Body body = oneEdge(0, 0, 0, 1, 0, 0);
    body.edgeCount = 3.5f;  // edges 1 to 3
    body.edgeStart[2] = 1.0f;
    body.edgeEnd[2] = 21.0f;   // no such slot
    body.edgeStart[3] = 0.4f;  // rounds to the origin, slot 0
    body.edgeEnd[3] = 2.5f;    // rounds to 3, away from zero
    body.pointX[3] = 4.0f;
    const BodyLengths lengths = lengthsOf(body);
    ASSERT_EQ(lengths.edgeCount, 2);
    EXPECT_EQ(lengths.edges[1].edge, 3);
    EXPECT_EQ(lengths.edges[1].startPoint, 0);
    EXPECT_EQ(lengths.edges[1].endPoint, 3);
    EXPECT_DOUBLE_EQ(lengths.edges[1].trueLength, 4.0);
    EXPECT_EQ(lengthsTable(BodyLengths{}).find('\n') + 1, lengthsTable(BodyLengths{}).size());
}

}  // namespace
}  // namespace tessal
