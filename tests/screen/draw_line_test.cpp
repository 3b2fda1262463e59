// Lines on the 320 x 200 screen: which pixels the stepping sets, in which
// colour, how end points off the screen are moved onto its edge, and that
// nothing else on the screen changes. Expected pixels are worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "support/screen_text.h"
#include "support/scripted_screen.h"

namespace tessal::testing {
namespace {

// The tests draw solid and dashed lines on a fresh screen, scan the whole picture for pixels not
// in colour 0, and compare that list with one worked out by hand. A stray pixel therefore fails a
// case just as a missing one does. Both lists are ordered by row and then column, so the order in
// which a line was stepped is not itself compared; it shows only in which pixels are set. The
// tables write their points in stepping order for the reader, and inColour sorts them into scan
// order.
struct Pixel {
    int column;
    int row;
    int colour;
    friend bool operator==(const Pixel&, const Pixel&) = default;
    // Must agree with the scan order of litPixels, row first and then column. Colour is left out,
    // which is enough as long as a list names each position once.
    friend bool operator<(const Pixel& left, const Pixel& right) {
        return left.row != right.row ? left.row < right.row : left.column < right.column;
    }
};

// GoogleTest finds this by its name in the namespace of Pixel, so a failed comparison lists
// coordinates and colours instead of raw bytes.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "(" << pixel.column << ", " << pixel.row << ") colour " << pixel.colour;
}

// Every pixel not in colour 0, top to bottom and left to right.
std::vector<Pixel> litPixels(const Framebuffer& picture) {
    std::vector<Pixel> pixels;
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            // A pixel drawn in colour 0 cannot be told from one never touched, so tests of erasing
            // draw something in another colour first.
            if (picture.at(column, row) != 0) {
                pixels.push_back({column, row, picture.at(column, row)});
            }
        }
    }
    return pixels;
}

struct Point {
    int column;
    int row;
};

// A point named twice stays in the list twice and can never match, because litPixels reports each
// position once.
std::vector<Pixel> inColour(std::vector<Point> points, int colour) {
    std::vector<Pixel> pixels;
    for (const Point& point : points) {
        pixels.push_back({point.column, point.row, colour});
    }
    // Without the sort, a line listed from right to left or from bottom to top would not match the
    // scan.
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// Coordinates are floats so that the tables can hold halves and values far outside the screen.
struct EndPoint {
    float x, y;
};

struct LineCase {
    const char* what;
    EndPoint from, to;
    // In the order the stepping visits them, from the first point.
    std::vector<Point> expected;
};

TEST(DrawLine, StepsThePixelsOfEachDirection) {
    // With n steps along the longer distance and m along the shorter, the shorter one has moved (n
    // / 2 + m k) / n after k steps, in whole-number division. For three in seven the sums 3, 6, 9,
    // 12, 15, 18, 21, 24 divided by 7 give 0, 0, 1, 1, 2, 2, 3, 3. The movement is counted from
    // the first point, which is why swapping the ends can choose other pixels.
    const LineCase cases[] = {
        // The same two points in the other order can give other pixels.
        {"shallow, right and down",
         {10, 20},
         {14, 21},
         {{10, 20}, {11, 20}, {12, 21}, {13, 21}, {14, 21}}},
        {"shallow, left and up",
         {14, 21},
         {10, 20},
         {{14, 21}, {13, 21}, {12, 20}, {11, 20}, {10, 20}}},
        {"shallow, right and up",
         {10, 21},
         {14, 20},
         {{10, 21}, {11, 21}, {12, 20}, {13, 20}, {14, 20}}},
        {"shallow, left and down",
         {14, 20},
         {10, 21},
         {{14, 20}, {13, 20}, {12, 21}, {11, 21}, {10, 21}}},
        {"steep, down and right",
         {10, 10},
         {11, 14},
         {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}}},
        {"steep, up and left",
         {11, 14},
         {10, 10},
         {{11, 14}, {11, 13}, {10, 12}, {10, 11}, {10, 10}}},
        {"steep, down and left",
         {11, 10},
         {10, 14},
         {{11, 10}, {11, 11}, {10, 12}, {10, 13}, {10, 14}}},
        {"steep, up and right",
         {10, 14},
         {11, 10},
         {{10, 14}, {10, 13}, {11, 12}, {11, 11}, {11, 10}}},
        {"shallow from the origin",
         {0, 0},
         {5, 2},
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {"shallow back to the origin",
         {5, 2},
         {0, 0},
         {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {"three in seven",
         {20, 30},
         {27, 33},
         {{20, 30}, {21, 30}, {22, 31}, {23, 31}, {24, 32}, {25, 32}, {26, 33}, {27, 33}}},
        {"steep, three in five",
         {40, 40},
         {43, 45},
         {{40, 40}, {41, 41}, {41, 42}, {42, 43}, {42, 44}, {43, 45}}},
        {"diagonal", {3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
        {"horizontal, leftward", {9, 7}, {5, 7}, {{9, 7}, {8, 7}, {7, 7}, {6, 7}, {5, 7}}},
        {"vertical, upward", {6, 9}, {6, 6}, {{6, 9}, {6, 8}, {6, 7}, {6, 6}}},
        {"zero length", {50, 60}, {50, 60}, {{50, 60}}},
        {"zero length after rounding", {50.2f, 60.4f}, {49.6f, 59.5f}, {{50, 60}}},
        {"halves away from zero", {10.5f, 20.5f}, {12.49f, 20.5f}, {{11, 21}, {12, 21}}},
        {"the far corner", {319, 199}, {318.5f, 199.4f}, {{319, 199}}},
    };
    for (const LineCase& line : cases) {
        ScriptedScreen scripted;
        // End points are rounded before the stepping: (50.2, 60.4) and (49.6, 59.5) both become
        // (50, 60) and give a single pixel. No colour is passed, so the default is used.
        scripted.screen.drawLine(line.from.x, line.from.y, line.to.x, line.to.y);
        EXPECT_EQ(litPixels(scripted.screen.picture()), inColour(line.expected, 3)) << line.what;
    }
}

TEST(DrawLine, EndPointsOffScreenLandOnTheEdge) {
    // Each coordinate is moved to the nearest screen value by itself, so the slope may change and
    // a line wholly outside still leaves pixels on the edge. For example (330, 195) to (400, 250)
    // becomes (319, 195) to (319, 199), a vertical line. Rounding comes first: -0.5 becomes -1 and
    // then 0, and 199.5 becomes 200 and then 199.
    const LineCase cases[] = {
        // Moved to (0, 5) and (3, 0): a steeper line than the one asked for.
        {"both ends off, left and top",
         {-10, 5},
         {3, -7},
         {{0, 5}, {1, 4}, {1, 3}, {2, 2}, {2, 1}, {3, 0}}},
        {"both ends off, left and bottom",
         {-30, 197},
         {5, 260},
         {{0, 197}, {1, 197}, {2, 198}, {3, 198}, {4, 199}, {5, 199}}},
        {"both ends off to the right",
         {330, 195},
         {400, 250},
         {{319, 195}, {319, 196}, {319, 197}, {319, 198}, {319, 199}}},
        {"both ends off on the same side", {-5, -5}, {-50, -80}, {{0, 0}}},
        {"rounds onto the edge", {-0.5f, 199.5f}, {-0.5f, 199.5f}, {{0, 199}}},
    };
    for (const LineCase& line : cases) {
        ScriptedScreen scripted;
        scripted.screen.drawLine(line.from.x, line.from.y, line.to.x, line.to.y);
        EXPECT_EQ(litPixels(scripted.screen.picture()), inColour(line.expected, 3)) << line.what;
    }
}

TEST(DrawLine, LineLeavingTheRightEdgeEndsOnIt) {
    ScriptedScreen scripted;
    scripted.screen.drawLine(100, 100, 400, 150);
    // Stepped as (100, 100) to (319, 150): 219 columns, 50 rows, so one pixel
    // per column, the row after k steps being 100 + (109 + 50 k) / 219.
    const std::vector<Pixel> pixels = litPixels(scripted.screen.picture());
    // 219 steps and the starting pixel. Together with the checks in the loop, no column below 100
    // and none used twice, this means that every column from 100 to 319 has exactly one pixel.
    ASSERT_EQ(pixels.size(), 220u);
    // -1 marks a column without a pixel.
    std::vector<int> rowOfColumn(screenWidth, -1);
    for (const Pixel& pixel : pixels) {
        EXPECT_EQ(pixel.colour, 3);
        ASSERT_GE(pixel.column, 100);
        EXPECT_EQ(rowOfColumn[pixel.column], -1) << "two pixels in column " << pixel.column;
        rowOfColumn[pixel.column] = pixel.row;
    }
    // Several samples stand on both sides of a row change. After 2 steps 209 / 219 is 0, after 3
    // steps 259 / 219 is 1, so column 102 is on row 100 and column 103 on row 101. Near the end
    // 216 steps give 10909 / 219 = 49 and 217 give 10959 / 219 = 50.
    const Point samples[] = {{100, 100}, {101, 100}, {102, 100}, {103, 101},
                             {104, 101}, {107, 102}, {208, 125}, {209, 125},
                             {316, 149}, {317, 150}, {318, 150}, {319, 150}};
    for (const Point& sample : samples) {
        EXPECT_EQ(rowOfColumn[sample.column], sample.row) << "column " << sample.column;
    }
}

TEST(DrawLine, CoordinatesTooLargeForSixteenBitsLandOnTheEdge) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    struct Far {
        float x, y;
        Point expected;
    };
    // Infinities go to the edge on their side, and a coordinate that is not a number counts as 0
    // without affecting the other one. 32767.5 and -32768.5 round to the first values outside
    // sixteen bits; they must reach the near edge, not wrap round to the opposite one.
    const Far cases[] = {
        {1e30f, 1e30f, {319, 199}},       {-1e30f, -1e30f, {0, 0}},
        {infinity, -infinity, {319, 0}},  {-infinity, infinity, {0, 199}},
        {notANumber, notANumber, {0, 0}}, {notANumber, 100, {0, 100}},
        {32767.5f, 40000, {319, 199}},    {-32768.5f, 1e30f, {0, 199}},
    };
    for (const Far& far : cases) {
        ScriptedScreen scripted;
        // Both ends are the same point, so exactly one pixel shows where the coordinates were
        // moved to.
        ASSERT_NO_THROW(scripted.screen.drawLine(far.x, far.y, far.x, far.y))
            << far.x << ", " << far.y;
        EXPECT_EQ(litPixels(scripted.screen.picture()), inColour({far.expected}, 3))
            << far.x << ", " << far.y;
    }

    ScriptedScreen scripted;
    // With only one end far out, the line must run from the edge at column 319 back to column 300,
    // which is 20 pixels.
    scripted.screen.drawLine(1e30f, 50, 300, 50);
    std::vector<Point> edgeward;
    for (int column = 300; column <= 319; ++column) {
        edgeward.push_back({column, 50});
    }
    EXPECT_EQ(litPixels(scripted.screen.picture()), inColour(edgeward, 3));
}

TEST(DrawLine, DrawsInTheGivenColourOverWhatIsThere) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    screen.drawLine(10, 20, 14, 20, 1);
    // The two lines cross at (12, 20). The later one wins there, so the expected pixels of colour
    // 1 leave out column 12.
    screen.drawLine(12, 18, 12, 22, 2);
    std::vector<Pixel> expected = inColour({{10, 20}, {11, 20}, {13, 20}, {14, 20}}, 1);
    const std::vector<Pixel> vertical =
        inColour({{12, 18}, {12, 19}, {12, 20}, {12, 21}, {12, 22}}, 2);
    expected.insert(expected.end(), vertical.begin(), vertical.end());
    // The joined list needs sorting again, because rows 18 and 19 of the vertical line come before
    // row 20 of the horizontal one.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(litPixels(screen.picture()), expected);

    // Colour 0 erases; the default colour is 3.
    screen.drawLine(12, 18, 12, 22, 0);
    // Erasing the vertical line also left a hole at (12, 20). Redrawing fills it and turns the
    // remaining pixels from colour 1 to 3.
    screen.drawLine(10, 20, 14, 20);
    EXPECT_EQ(litPixels(screen.picture()),
              inColour({{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}}, 3));
}

TEST(DrawLine, RedrawingTheSamePointsInColourZeroErasesTheLine) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    screen.drawLine(20, 30, 227, 113, 2);
    screen.drawLine(20, 30, 227, 113, 0);
    // The corners given to countPixels are both included, so this counts the whole screen.
    EXPECT_EQ(countPixels(screen.picture(), 0, 0, 319, 199, 0), screenWidth * screenHeight);

    // Drawn back to front, the line misses the pixel it stepped differently.
    screen.drawLine(10, 20, 14, 21, 2);
    screen.drawLine(14, 21, 10, 20, 0);
    // From the left the line passes (12, 21), from the right (12, 20). The erasing run clears the
    // other four pixels and leaves this one.
    EXPECT_EQ(litPixels(screen.picture()), inColour({{12, 21}}, 2));
}

// A hidden edge: of the line's own pixels, counted along its steps from the
// first point, numbers 0 to 3 are set, 4 and 5 left alone, 6 to 9 set, ...
TEST(DrawDashedLine, SetsFourPixelsAndLeavesTwoAlongTheLinesOwnSteps) {
    // A pixel is set when its number modulo 6 is below 4. From column 10 to 22 the numbers run
    // from 0 to 12: 4 and 5 leave out columns 14 and 15, 10 and 11 leave out 20 and 21, and number
    // 12 begins a new dash at column 22.
    const LineCase cases[] = {
        {"horizontal, rightward",
         {10, 5},
         {22, 5},
         {{10, 5}, {11, 5}, {12, 5}, {13, 5}, {16, 5}, {17, 5}, {18, 5}, {19, 5}, {22, 5}}},
        // Counted from the first point: the other way round other pixels.
        {"horizontal, leftward",
         {22, 5},
         {10, 5},
         {{22, 5}, {21, 5}, {20, 5}, {19, 5}, {16, 5}, {15, 5}, {14, 5}, {13, 5}, {10, 5}}},
        // The solid line steps (10, 10), (10, 11), (11, 12), (11, 13), (12, 14),
        // (12, 15), (13, 16), (13, 17); the fifth and sixth are left out.
        {"steep, three in seven",
         {10, 10},
         {13, 17},
         {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {13, 16}, {13, 17}}},
        {"shorter than a dash", {30, 30}, {32, 31}, {{30, 30}, {31, 31}, {32, 31}}},
        {"zero length", {50, 60}, {50, 60}, {{50, 60}}},
    };
    for (const LineCase& line : cases) {
        ScriptedScreen scripted;
        scripted.screen.drawDashedLine(line.from.x, line.from.y, line.to.x, line.to.y, 3);
        EXPECT_EQ(litPixels(scripted.screen.picture()), inColour(line.expected, 3)) << line.what;
    }
}

TEST(DrawDashedLine, LeavesTheGapsAsTheyWereAndErasesOnlyItsDashes) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    screen.drawLine(0, 40, 11, 40, 1);
    // Twelve pixels make two full rounds of four set and two left. Numbers 4, 5, 10 and 11 must
    // keep colour 1, so a gap is skipped and not painted in colour 0.
    screen.drawDashedLine(0, 40, 11, 40, 2);
    std::vector<Pixel> expected =
        inColour({{0, 40}, {1, 40}, {2, 40}, {3, 40}, {6, 40}, {7, 40}, {8, 40}, {9, 40}}, 2);
    const std::vector<Pixel> gaps = inColour({{4, 40}, {5, 40}, {10, 40}, {11, 40}}, 1);
    expected.insert(expected.end(), gaps.begin(), gaps.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(litPixels(screen.picture()), expected);

    // The same end points in the same order give the same dashes, so erasing takes away just those
    // and the solid line still shows through the gaps.
    screen.drawDashedLine(0, 40, 11, 40, 0);
    EXPECT_EQ(litPixels(screen.picture()), gaps);
}

}  // namespace
}  // namespace tessal::testing
