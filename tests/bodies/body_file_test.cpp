// Body files as 3D programs write them, each read to the body worked out by
// hand from its statements; the refusals with their places; the rule for
// the magnification.
#include "bodies/body_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tessal {
namespace {

struct Point {
    float x, y, z;
};
using Edge = std::pair<int, int>;

struct Expected {
    std::vector<Point> points;
    std::vector<Edge> edges;
    float magnification;
    std::string name;
    std::vector<std::string> ignored;
};

void expectBody(const BodyFile& file, const Expected& expected) {
    const Body& body = file.body;
    ASSERT_EQ(body.pointCount, static_cast<float>(expected.points.size()));
    ASSERT_EQ(body.edgeCount, static_cast<float>(expected.edges.size()));
    for (std::size_t i = 0; i < expected.points.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        EXPECT_EQ(body.pointX[slot], expected.points[i].x) << "point " << slot;
        EXPECT_EQ(body.pointY[slot], expected.points[i].y) << "point " << slot;
        EXPECT_EQ(body.pointZ[slot], expected.points[i].z) << "point " << slot;
    }
    for (std::size_t i = 0; i < expected.edges.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        EXPECT_EQ(body.edgeStart[slot], static_cast<float>(expected.edges[i].first))
            << "edge " << slot;
        EXPECT_EQ(body.edgeEnd[slot], static_cast<float>(expected.edges[i].second))
            << "edge " << slot;
    }
    EXPECT_EQ(body.magnification, expected.magnification);
    EXPECT_EQ(file.name, expected.name);
    EXPECT_EQ(file.ignored, expected.ignored);
}

std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

BodyFile read(const std::string& text) {
    BodyFile file;
    BodyFileProblem problem;
    EXPECT_TRUE(readBodyFile(text, file, problem))
        << problem.line << ":" << problem.column << ": " << problem.what;
    return file;
}

// Blender's cube: faces with texture and normal indices. Each face's outline
// in its order, an edge met again (either way round) left out:
// 1-5 5-7 7-3 3-1 | 4-3 (3-7) 7-8 8-4 | (8-7 7-5) 5-6 6-8 | 6-2 2-4 (4-8 8-6)
// | 2-1 (1-3 3-4 4-2) | (6-5 5-1 1-2 2-6). Largest coordinate 1: factor 50.
const char* const blenderCube =
    "# Blender 4.0.2\n"
    "# www.blender.org\n"
    "mtllib cube.mtl\n"
    "o Cube\n"
    "v 1.000000 1.000000 -1.000000\n"
    "v 1.000000 -1.000000 -1.000000\n"
    "v 1.000000 1.000000 1.000000\n"
    "v 1.000000 -1.000000 1.000000\n"
    "v -1.000000 1.000000 -1.000000\n"
    "v -1.000000 -1.000000 -1.000000\n"
    "v -1.000000 1.000000 1.000000\n"
    "v -1.000000 -1.000000 1.000000\n"
    "vn -0.0000 1.0000 -0.0000\n"
    "vn -0.0000 -0.0000 1.0000\n"
    "vn -1.0000 -0.0000 -0.0000\n"
    "vn -0.0000 -1.0000 -0.0000\n"
    "vn 1.0000 -0.0000 -0.0000\n"
    "vn -0.0000 -0.0000 -1.0000\n"
    "vt 0.625000 0.500000\n"
    "vt 0.375000 0.500000\n"
    "s 0\n"
    "usemtl Material\n"
    "f 1/1/1 5/5/1 7/9/1 3/3/1\n"
    "f 4/4/2 3/3/2 7/10/2 8/12/2\n"
    "f 8/13/3 7/11/3 5/6/3 6/8/3\n"
    "f 6/7/4 2/2/4 4/4/4 8/14/4\n"
    "f 2/2/5 1/1/5 3/3/5 4/4/5\n"
    "f 6/8/6 5/6/6 1/1/6 2/2/6\n";

TEST(BodyFile, ReadsWhatThreeDProgramsWrite) {
    const struct {
        const char* what;
        std::string text;
        Expected expected;
    } cases[] = {
        {"Blender's cube, faces with texture and normal indices",
         blenderCube,
         {{{1, 1, -1},
           {1, -1, -1},
           {1, 1, 1},
           {1, -1, 1},
           {-1, 1, -1},
           {-1, -1, -1},
           {-1, 1, 1},
           {-1, -1, 1}},
          {{1, 5},
           {5, 7},
           {7, 3},
           {3, 1},
           {4, 3},
           {7, 8},
           {8, 4},
           {5, 6},
           {6, 8},
           {6, 2},
           {2, 4},
           {2, 1}},
          50,
          "Cube",
          {"mtllib", "vn", "vt", "s", "usemtl"}}},
        // FreeCAD's mesh export: groups, "f a//n", a written magnification.
        {"FreeCAD's triangles with normals only, a group",
         "# Created by FreeCAD <http://www.freecad.org>\n"
         "# tessalvorkantion: Vergroesserungsfaktor 12.5\n"
         "g Pyramid\n"
         "v 0.0 0.0 0.0\nv 2.0 0.0 0.0\nv 0.0 2.0 0.0\nv 0.0 0.0 3.0\n"
         "vn 0 0 -1\n"
         "f 1//1 3//1 2//1\n"
         "f 1//1 2//1 4//1\n",
         {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 3}},
          {{1, 3}, {3, 2}, {2, 1}, {2, 4}, {4, 1}},
          12.5f,
          "",
          {"g", "vn"}}},
        // A byte-order mark, Windows line ends, polylines: every step one
        // edge, a step written twice kept twice. Largest coordinate -4: 12.
        {"a polyline with a byte-order mark and Windows line ends",
         "\xEF\xBB\xBFo Zickzack\r\nv 0 0 0\r\nv -4 0 0\r\nv -4 2.5 0\r\n"
         "l 1 2 3\r\nl 3 2\r\n",
         {{{0, 0, 0}, {-4, 0, 0}, {-4, 2.5f, 0}}, {{1, 2}, {2, 3}, {3, 2}}, 12, "Zickzack", {}}},
        // Negative indices count back from the last point read so far.
        {"negative indices",
         "v 0 0 0\nv 2 0 0\nl -2 -1\nv 0 2 0\nl -1 -3\nf -3 -2 -1\n",
         {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{1, 2}, {3, 1}, {2, 3}}, 25, "", {}}},
        // The origin as the program writes it: the marked point is point 0,
        // and the points after it keep their numbers in the body.
        {"the origin marked, point 0 of the body",
         "v 1 0 0\n# tessalvorkantion: Ursprung\nv 0 0 0\nv 0 1 0\nl 1 2 3\n",
         {{{1, 0, 0}, {0, 1, 0}}, {{1, 0}, {0, 2}}, 50, "", {}}},
        {"the magnification in either spelling and case, numbers in E form",
         "# TESSALVORKANTION: vergrößerungsfaktor 2.5E1\nv 1e-1 +2 -.5\nl 1 1\n",
         {{{0.1f, 2, -0.5f}}, {{1, 1}}, 25, "", {}}},
        {"a comment at the end of a line, blanks and tabs, a weight after z",
         "  v\t1 2 3 1.0   # eine Ecke\nv 3 2 1\n\n   \nl 1 2 # eine Kante\n",
         {{{1, 2, 3}, {3, 2, 1}}, {{1, 2}}, 16, "", {}}},
        {"nothing at all", "", {{}, {}, 1, "", {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectBody(read(c.text), c.expected);
    }
}

TEST(BodyFile, RefusesWithLineAndColumn) {
    const std::string twentyOnePoints = repeated("v 0 0 7\n", 21);
    const std::string fortyOneEdges = "v 0 0 0\nv 1 0 0\n" + repeated("l 1 2\n", 41);
    const struct {
        std::string text;
        std::size_t line, column;
        const char* says;
    } cases[] = {
        {twentyOnePoints, 21, 1, "more than 20 points"},
        {fortyOneEdges, 43, 5, "more than 40 edges"},
        // A face whose closing edge is the 41st: at the face's last point.
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\n" + repeated("l 1 1\n", 38) + "f 1 2 3\n", 42, 7,
         "more than 40 edges"},
        {"v 0 0 0\nv 1 0 0\nl 1 5\n", 3, 5, "no point 5"},
        {"v 0 0 0\nl 0 1\n", 2, 3, "no point 0"},
        {"v 0 0 0\nl -2 1\n", 2, 3, "no point -2"},
        {"l 1 2\nv 0 0 0\nv 1 0 0\n", 1, 3, "no point comes before it"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", 3, 6, "at least three points"},
        {"v 0 0 0\nl 1\n", 2, 4, "at least two points"},
        {"v 0 0 0\nl x 1\n", 2, 3, "not a point number: x"},
        {"v 0 0 0\nl 1/1 /2\n", 2, 7, "not a point number: /2"},
        {"v 1 2\n", 1, 6, "three coordinates"},
        {"v 1 x 2\n", 1, 5, "not a number: x"},
        {"v 1,5 2 3\n", 1, 3, "not a number: 1,5"},
        {"v 1e39 0 0\n", 1, 3, "too large"},
        {"v 1 2 3 rot\n", 1, 9, "not a number: rot"},
        {"# tessalvorkantion: Vergroesserungsfaktor\n", 1, 42, "magnification is missing"},
        {"# tessalvorkantion: Vergroesserungsfaktor 8 9\n", 1, 45, "one number only"},
        {"# tessalvorkantion: Farbe rot\n", 1, 21, "the program's comments are"},
        // Columns count characters: the umlauts of the word are one each.
        {"# tessalvorkantion: Vergrößerungsfaktor zwei\n", 1, 41, "not a number: zwei"},
        {"\xEF\xBB\xBFv 1 2\r\n", 1, 6, "three coordinates"},
        {"v 0 0 0\r\n# tessalvorkantion: Ursprung\r\nv 0 0 1\r\n", 3, 1, "must be 0 0 0"},
        {"v 0 0 0\n# tessalvorkantion: Ursprung\n", 2, 1, "no point follows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BodyFile file;
        BodyFileProblem problem;
        ASSERT_FALSE(readBodyFile(c.text, file, problem));
        EXPECT_EQ(problem.line, c.line);
        EXPECT_EQ(problem.column, c.column);
        EXPECT_NE(problem.what.find(c.says), std::string::npos) << problem.what;
    }
}

TEST(BodyFile, DefaultMagnificationIsTheLargestWholeFactorThatKeepsFifty) {
    const struct {
        float largest;  // the coordinate of largest size, given as z of one point
        float factor;
    } cases[] = {
        {1, 50},
        {-1, 50},
        {5, 10},
        {3, 16},
        {0.5f, 100},
        {50, 1},
        {51, 1},
        {1000, 1},
        // The other point's 0.0625 is then the largest.
        {0, 800},
        // 500 x 0.1 is 50.0000007 exactly, 50 in single precision: it fits.
        {0.1f, 500},
        // 166 x 0.3 is 49.8; 167 x 0.3 is 50.1.
        {0.3f, 166},
        // 0.7 in single precision is a little under 0.7: 71 x 0.7 = 49.7,
        // 72 x 0.7 = 50.4.
        {0.7f, 71},
    };
    for (const auto& c : cases) {
        Body body;
        body.pointCount = 2;
        body.pointX[1] = 0.0625f;
        body.pointZ[2] = c.largest;
        EXPECT_EQ(defaultMagnification(body), c.factor) << "largest " << c.largest;
    }
    Body beyondTheCount;
    beyondTheCount.pointCount = 1;
    beyondTheCount.pointX[1] = 2;
    beyondTheCount.pointX[2] = 40;  // an earlier body's point: not counted
    EXPECT_EQ(defaultMagnification(beyondTheCount), 25);
}

}  // namespace
}  // namespace tessal
