#include "worksheet/label_placement.h"

#include <cmath>
#include <numbers>

namespace tessal {

namespace {

// Liang and Barsky's clipping: whether any part of the line lies inside.
bool clipEdge(double denominator, double numerator, double& enter, double& leave) {
    if (denominator == 0.0) {
        return numerator >= 0.0;
    }
    const double t = numerator / denominator;
    if (denominator < 0.0) {
        if (t > leave) {
            return false;
        }
        enter = std::fmax(enter, t);
    } else {
        if (t < enter) {
            return false;
        }
        leave = std::fmin(leave, t);
    }
    return true;
}

int conflicts(const TextBox& box, const SheetObstacles& obstacles) {
    int count = 0;
    for (int i = 0; i < obstacles.lineCount; ++i) {
        count += lineCrossesBox(obstacles.lines[i], box) ? 1 : 0;
    }
    for (int i = 0; i < obstacles.boxCount; ++i) {
        count += boxesOverlap(obstacles.boxes[i], box) ? 1 : 0;
    }
    return count;
}

// How far from the point to the nearest part of a box centred `offset` from it.
double clearance(double offsetX, double offsetY, double halfWidth, double halfHeight) {
    return std::hypot(std::fmax(std::fabs(offsetX) - halfWidth, 0.0),
                      std::fmax(std::fabs(offsetY) - halfHeight, 0.0));
}

// The box centred along the direction from the point and just `gap` clear of it.
TextBox boxToward(SheetPoint point, double angle, double gap, double halfWidth, double halfHeight) {
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    double near = 0.0;
    double far = halfWidth + halfHeight + gap + 1.0;
    for (int step = 0; step < 50; ++step) {
        const double middle = (near + far) / 2.0;
        if (clearance(dx * middle, dy * middle, halfWidth, halfHeight) < gap) {
            near = middle;
        } else {
            far = middle;
        }
    }
    return {{point.x + dx * far, point.y + dy * far}, halfWidth, halfHeight};
}

}  // namespace

bool lineCrossesBox(const SheetLine& line, const TextBox& box) {
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    const double left = box.centre.x - box.halfWidth;
    const double right = box.centre.x + box.halfWidth;
    const double top = box.centre.y - box.halfHeight;
    const double bottom = box.centre.y + box.halfHeight;
    double enter = 0.0;
    double leave = 1.0;
    return clipEdge(-dx, line.from.x - left, enter, leave) &&
           clipEdge(dx, right - line.from.x, enter, leave) &&
           clipEdge(-dy, line.from.y - top, enter, leave) &&
           clipEdge(dy, bottom - line.from.y, enter, leave) && enter <= leave;
}

bool boxesOverlap(const TextBox& first, const TextBox& second) {
    return std::fabs(first.centre.x - second.centre.x) < first.halfWidth + second.halfWidth &&
           std::fabs(first.centre.y - second.centre.y) < first.halfHeight + second.halfHeight;
}

TextBox placeLabel(SheetPoint point, double halfWidth, double halfHeight,
                   const SheetObstacles& obstacles) {
    // Up right first, as labels are usually written, then the other
    // diagonals, then every other of 32 directions in turn; each a little
    // further off when all nearer places touch something.
    constexpr int directionCount = 32;
    constexpr int diagonals[4] = {28, 20, 4, 12};              // in 32nds of a turn, y downwards
    constexpr double gaps[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0};  // mm from the point
    int order[directionCount];
    int filled = 0;
    for (const int diagonal : diagonals) {
        order[filled++] = diagonal;
    }
    for (int direction = 0; direction < directionCount; ++direction) {
        if (direction % 8 != 4) {
            order[filled++] = direction;
        }
    }
    TextBox best{};
    int fewest = -1;
    for (const double gap : gaps) {
        for (const int direction : order) {
            const double angle = 2.0 * std::numbers::pi * direction / directionCount;
            const TextBox box = boxToward(point, angle, gap, halfWidth, halfHeight);
            const int count = conflicts(box, obstacles);
            if (count == 0) {
                return box;
            }
            if (fewest < 0 || count < fewest) {
                fewest = count;
                best = box;
            }
        }
    }
    return best;
}

}  // namespace tessal
