#include "worksheet/label_placement.h"

#include <cmath>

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
    // Directions with y downwards: up right first, as labels are usually written.
    constexpr int directions[8][2] = {{1, -1}, {-1, -1}, {1, 1},  {-1, 1},
                                      {1, 0},  {-1, 0},  {0, -1}, {0, 1}};
    constexpr double gaps[2] = {0.6, 2.0};  // mm between the point and the box
    TextBox best{};
    int fewest = -1;
    for (const double gap : gaps) {
        for (const auto& direction : directions) {
            TextBox box{{point.x + direction[0] * (halfWidth + gap),
                         point.y + direction[1] * (halfHeight + gap)},
                        halfWidth,
                        halfHeight};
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
