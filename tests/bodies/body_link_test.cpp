// The short form of a body in a page's link: read to the body worked out by
// hand, refused with the place of the fault, and written so that it reads
// back to the same body, runs of edges joined where one ends and the next
// begins.
#include "bodies/body_link.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tessal {
namespace {

// A house of ten points and seventeen edges is written as link text, compared with the text worked
// out by hand and read back into the same record; two tables then try readBodyLink with texts it
// takes and texts it refuses. The text has three fields parted by ~: points, runs of edges,
// magnification. Points and runs are parted by _, coordinates by commas, point numbers by hyphens.
// A refusal gives its place as a character counted from 1.
Body houseBody() {
    const float points[10][3] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0},    {0, 0, 3},
                                 {4, 0, 3}, {4, 3, 3}, {0, 3, 3}, {0, 1.5f, 5}, {4, 1.5f, 5}};
    const int edges[17][2] = {{1, 2}, {2, 3}, {3, 4},  {4, 1},  {5, 6}, {6, 7},
                              {7, 8}, {8, 5}, {1, 5},  {2, 6},  {3, 7}, {4, 8},
                              {5, 9}, {8, 9}, {6, 10}, {7, 10}, {9, 10}};
    Body body;
    body.pointCount = 10;
    body.edgeCount = 17;
    // Row i goes to slot i + 1, because number 0 in an edge means the origin.
    for (int i = 0; i < 10; ++i) {
        body.pointX[i + 1] = points[i][0];
        body.pointY[i + 1] = points[i][1];
        body.pointZ[i + 1] = points[i][2];
    }
    for (int i = 0; i < 17; ++i) {
        body.edgeStart[i + 1] = static_cast<float>(edges[i][0]);
        body.edgeEnd[i + 1] = static_cast<float>(edges[i][1]);
    }
    // The largest coordinate is 5, for which the rule would give 10, so 8 comes back only if it
    // stands in the text.
    body.magnification = 8;
    return body;
}

TEST(BodyLink, TheHouseInShortForm) {
    const std::string text = bodyLinkText(houseBody());
    // Edges 1-2, 2-3, 3-4 and 4-1 meet end to start and become 1-2-3-4-1; 5-6 does not start at 1,
    // so it opens a new run.
    EXPECT_EQ(text,
              "0,0,0_4,0,0_4,3,0_0,3,0_0,0,3_4,0,3_4,3,3_0,3,3_0,1.5,5_4,1.5,5"
              "~1-2-3-4-1_5-6-7-8-5_1-5_2-6_3-7_4-8_5-9_8-9_6-10_7-10_9-10~8");
    Body back;
    std::size_t column = 0;
    std::string what;
    ASSERT_TRUE(readBodyLink(text, back, column, what)) << column << ": " << what;
    const Body house = houseBody();
    // Comparing bytes covers the unused slots too, which must still be as in a fresh Body.
    EXPECT_EQ(std::memcmp(&back, &house, sizeof house), 0);
}

TEST(BodyLink, ReadsRunsTheOriginAndTheRuleForTheMagnification) {
    const struct {
        const char* text;
        float points, edges;
        float edgeStart2, edgeEnd2;  // the second edge
        float magnification;
    } cases[] = {
        {"1,0,0_0,2,0~1-2-0~", 2, 2, 2, 0, 25},  // 0 is the origin; 50 / 2
        {"1,0,0_0,2,0~1-2_0-1~4", 2, 2, 0, 1, 4},
        {"-1.5,0,0~1-1-1", 1, 2, 1, 1, 33},  // 33 x 1.5 = 49.5
        {"~~3", 0, 0, 0, 0, 3},
        {"1e1,0,0~~", 1, 0, 0, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Body body;
        std::size_t column = 0;
        std::string what;
        ASSERT_TRUE(readBodyLink(c.text, body, column, what)) << column << ": " << what;
        EXPECT_EQ(body.pointCount, c.points);
        EXPECT_EQ(body.edgeCount, c.edges);
        // Rows with fewer than two edges expect the zeros of a fresh Body here.
        EXPECT_EQ(body.edgeStart[2], c.edgeStart2);
        EXPECT_EQ(body.edgeEnd[2], c.edgeEnd2);
        EXPECT_EQ(body.magnification, c.magnification);
    }
}

TEST(BodyLink, RefusesWithTheCharacter) {
    std::string manyPoints;
    // The first point takes 5 characters and each later one 6 with its _, so the 21st begins at 5
    // + 19 x 6 + 2 = 121.
    for (int i = 0; i < 21; ++i) {
        manyPoints += i == 0 ? "0,0,1" : "_0,0,1";
    }
    std::string manyEdges = "0,0,0_1,0,0~1";
    // One run going back and forth between points 1 and 2: 13 characters, then two for each edge,
    // so the 41st edge ends at 13 + 82 = 95.
    for (int i = 0; i < 41; ++i) {
        manyEdges += i % 2 == 0 ? "-2" : "-1";
    }
    const struct {
        std::string text;
        std::size_t column;
        const char* says;
    } cases[] = {
        {"0,0,0", 6, "edges are missing"},
        {"0,0~", 1, "three coordinates"},
        {"0,0,0,0~", 7, "three coordinates"},
        {"0,x,0~", 3, "not a number: x"},
        {"0,1,5,0~", 7, "three coordinates"},
        {"0,0,1e39~", 5, "too large"},
        {"0,0,0~1-2", 9, "no point 2"},
        {"0,0,0~1-a", 9, "not a point number: a"},
        {"0,0,0~1", 7, "two point numbers"},
        {"0,0,0~1-1~zehn", 11, "not a number: zehn"},
        {manyPoints + "~", 121, "more than 20 points"},
        {manyEdges, 95, "more than 40 edges"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Body body;
        std::size_t column = 0;
        std::string what;
        ASSERT_FALSE(readBodyLink(c.text, body, column, what));
        EXPECT_EQ(column, c.column);
        EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace tessal
