// Bodies written as body files: the text worked out by hand, read back to
// the very same body, and a typed body's oddities written as the views use
// them.
#include "bodies/body_file_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bodies/body_file.h"

namespace tessal {
namespace {

TEST(BodyFileWriter, WrittenFormReadsBackToTheSameBody) {
    Body body;
    body.pointCount = 3;
    body.edgeCount = 4;
    const float coordinates[3][3] = {{0.1f, -2.5f, 1e-5f}, {123456.7f, 0, -0.0f}, {7, 8, 9}};
    for (int point = 1; point <= 3; ++point) {
        body.pointX[point] = coordinates[point - 1][0];
        body.pointY[point] = coordinates[point - 1][1];
        body.pointZ[point] = coordinates[point - 1][2];
    }
    const float edges[4][2] = {{1, 2}, {2, 0}, {3, 1}, {0, 3}};
    for (int edge = 1; edge <= 4; ++edge) {
        body.edgeStart[edge] = edges[edge - 1][0];
        body.edgeEnd[edge] = edges[edge - 1][1];
    }
    body.magnification = 0.333333343f;
    const std::string text = writeBodyFile(body, "Probe");
    EXPECT_EQ(text,
              "# tessalvorkantion: Vergroesserungsfaktor 0.33333334\n"
              "o Probe\n"
              "v 0.1 -2.5 1e-05\n"
              "v 123456.7 0 -0\n"
              "v 7 8 9\n"
              "# tessalvorkantion: Ursprung\n"
              "v 0 0 0\n"
              "l 1 2\n"
              "l 2 4\n"
              "l 3 1\n"
              "l 4 3\n");
    BodyFile back;
    BodyFileProblem problem;
    ASSERT_TRUE(readBodyFile(text, back, problem)) << problem.what;
    EXPECT_EQ(std::memcmp(&back.body, &body, sizeof body), 0);
    EXPECT_EQ(back.name, "Probe");
    EXPECT_TRUE(back.magnificationGiven);
}

// A typed body may hold what no file says directly: a fractional count, a
// fractional point number, an edge to a slot above the count.
TEST(BodyFileWriter, WritesTypedOdditiesAsTheViewsUseThem) {
    Body body;
    body.pointCount = 1.5f;  // acts like 1
    body.edgeCount = 2.9f;   // acts like 2
    body.pointX[1] = 1;
    body.pointX[3] = 3;  // an earlier body's point 3
    body.edgeStart[1] = 1;
    body.edgeEnd[1] = 2.5f;    // selects slot 3
    body.edgeStart[2] = 1.4f;  // selects slot 1
    body.edgeEnd[2] = 1;
    body.edgeStart[3] = 9;  // beyond the count: not an edge
    body.magnification = 10;
    EXPECT_EQ(writeBodyFile(body, ""),
              "# tessalvorkantion: Vergroesserungsfaktor 10\n"
              "v 1 0 0\n"
              "v 0 0 0\n"
              "v 3 0 0\n"
              "l 1 3\n"
              "l 1 1\n");
}

}  // namespace
}  // namespace tessal
