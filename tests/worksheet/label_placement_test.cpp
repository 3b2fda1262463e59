// Where labels go: the test of a line against a label's box, and the
// choice of place around a point among lines and texts already placed.
#include "worksheet/label_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tessal {
namespace {

// A box 4 mm wide and 2 mm tall around (10, 10): x 8..12, y 9..11.
constexpr TextBox box{{10.0, 10.0}, 2.0, 1.0};

TEST(LineCrossesBox, ATableOfLinesAroundOneBox) {
    const struct {
        const char* what;
        SheetLine line;
        bool crosses;
    } cases[] = {
        {"right through the middle", {{0, 10}, {20, 10}}, true},
        {"wholly inside", {{9, 10}, {11, 10.5}}, true},
        {"ending inside", {{0, 0}, {10, 10}}, true},
        {"a diagonal cutting a corner", {{11, 8}, {13, 10}}, true},
        {"along the top edge", {{0, 9}, {20, 9}}, true},
        {"just above", {{0, 8.9}, {20, 8.9}}, false},
        {"ending just short of the left edge", {{0, 10}, {7.9, 10}}, false},
        {"a diagonal passing the corner outside", {{12.5, 8}, {14, 9.5}}, false},
        {"a point inside", {{10, 10}, {10, 10}}, true},
        {"a point outside", {{13, 10}, {13, 10}}, false},
        {"vertical, beside", {{12.1, 0}, {12.1, 20}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lineCrossesBox(c.line, box), c.crosses) << c.what;
        // The direction of a line does not matter.
        EXPECT_EQ(lineCrossesBox({c.line.to, c.line.from}, box), c.crosses) << c.what;
    }
}

TEST(BoxesOverlap, TouchingIsNotOverlapping) {
    EXPECT_TRUE(boxesOverlap(box, {{13.9, 10.0}, 2.0, 1.0}));
    EXPECT_FALSE(boxesOverlap(box, {{14.0, 10.0}, 2.0, 1.0}));
    EXPECT_FALSE(boxesOverlap(box, {{10.0, 12.5}, 2.0, 1.0}));
}

double clearanceFrom(SheetPoint point, const TextBox& placed) {
    const double dx = std::fmax(std::fabs(point.x - placed.centre.x) - placed.halfWidth, 0.0);
    const double dy = std::fmax(std::fabs(point.y - placed.centre.y) - placed.halfHeight, 0.0);
    return std::hypot(dx, dy);
}

// With nothing around, a label goes up and to the right, 0.5 mm off.
TEST(PlaceLabel, FreeOfEverythingItGoesUpRightClose) {
    const auto obstacles = std::make_unique<SheetObstacles>();
    const TextBox placed = placeLabel({50, 50}, 1.8, 1.125, *obstacles);
    EXPECT_GT(placed.centre.x, 50.0);
    EXPECT_LT(placed.centre.y, 50.0);
    EXPECT_NEAR(clearanceFrom({50, 50}, placed), 0.5, 1e-6);
}

// A point where four lines meet at right angles and two diagonals pass:
// the label finds the free wedge and touches none of them.
TEST(PlaceLabel, FindsTheFreeGapBetweenLines) {
    const auto obstacles = std::make_unique<SheetObstacles>();
    const SheetPoint point{50, 50};
    obstacles->add(SheetLine{{30, 50}, {70, 50}});
    obstacles->add(SheetLine{{50, 30}, {50, 70}});
    obstacles->add(SheetLine{{50, 50}, {70, 30}});  // up right
    obstacles->add(SheetLine{{50, 50}, {30, 30}});  // up left
    obstacles->add(SheetLine{{50, 50}, {70, 70}});  // down right
    const TextBox placed = placeLabel(point, 1.8, 1.125, *obstacles);
    for (int i = 0; i < obstacles->lineCount; ++i) {
        EXPECT_FALSE(lineCrossesBox(obstacles->lines[i], placed)) << "line " << i;
    }
    // The one quadrant with no diagonal: down left.
    EXPECT_LT(placed.centre.x, 50.0);
    EXPECT_GT(placed.centre.y, 50.0);
    EXPECT_LE(clearanceFrom(point, placed), 3.0 + 1e-6);
}

// Boxed in everywhere, it takes the first of the places touching fewest.
TEST(PlaceLabel, WhenNothingIsFreeItTouchesAsLittleAsItCan) {
    const auto obstacles = std::make_unique<SheetObstacles>();
    const SheetPoint point{50, 50};
    for (int line = 0; line < 16; ++line) {
        const double angle = 2.0 * 3.141592653589793 * line / 16.0;
        obstacles->add(SheetLine{point, {50 + 30 * std::cos(angle), 50 + 30 * std::sin(angle)}});
    }
    const TextBox placed = placeLabel(point, 1.8, 1.125, *obstacles);
    int touched = 0;
    for (int i = 0; i < obstacles->lineCount; ++i) {
        touched += lineCrossesBox(obstacles->lines[i], placed) ? 1 : 0;
    }
    // A box of this shape, off the point, meets at least one ray and need meet no more than two.
    EXPECT_GE(touched, 1);
    EXPECT_LE(touched, 2);
}

}  // namespace
}  // namespace tessal
