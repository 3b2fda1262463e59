// Each size is a drawing of its own: line width, margins and detail are
// chosen per size, every corner of the body sits on the pixel grid, and every
// edge runs level, upright, or at two steps across per step down (or the
// other way round), so each edge is a regular staircase with no blur.
#include "icon/program_icon.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tessal {

namespace {

enum Colour : std::uint8_t { lightBlue = 0, lightCyan = 1, lightMagenta = 2, brightWhite = 3 };

struct IconDesign {
    int size;
    int margin;        // transparent pixels around the tile
    int cornerRadius;  // of the tile
    int frameWidth;    // light cyan frame along the tile's edge, 0 for none
    int lineWidth;     // of the visible edges
    int unit;          // the body is 4 units wide and 5 units tall
    int hiddenDashes;  // dashes on each edge behind the body, 0: not drawn
    int hiddenWidth;
    bool filledFront;  // the front face filled light cyan instead of outlined
};

// Small sizes drop detail that would only run together: no frame below 48
// pixels, no hidden edges below 64, and at 16 the front face is filled
// rather than outlined by three more one-pixel edges.
constexpr IconDesign designs[] = {
    {16, 0, 3, 0, 1, 3, 0, 0, true},     {32, 1, 5, 0, 2, 5, 0, 0, false},
    {48, 2, 7, 1, 3, 7, 0, 0, false},    {64, 3, 9, 2, 4, 9, 3, 2, false},
    {128, 6, 18, 4, 7, 19, 5, 4, false}, {256, 12, 36, 7, 13, 38, 7, 7, false},
};

// Coordinates in half pixels, so that a corner can sit on a pixel's centre
// (odd line widths) or on the corner between four pixels (even ones).
struct Point {
    int x, y;
};

Point pixelCentre(int column, int row) {
    return {2 * column + 1, 2 * row + 1};
}

const IconDesign* findDesign(int size) {
    for (const IconDesign& design : designs) {
        if (design.size == size) {
            return &design;
        }
    }
    return nullptr;
}

// The square [low, high) in pixels, its corners rounded with the radius.
bool insideRoundedSquare(Point pixel, int low, int high, int radius) {
    const int lowEdge = 2 * low, highEdge = 2 * high, r = 2 * radius;
    if (pixel.x < lowEdge || pixel.x > highEdge || pixel.y < lowEdge || pixel.y > highEdge) {
        return false;
    }
    const int dx = pixel.x - std::clamp(pixel.x, lowEdge + r, highEdge - r);
    const int dy = pixel.y - std::clamp(pixel.y, lowEdge + r, highEdge - r);
    return dx * dx + dy * dy <= r * r;
}

void drawTile(const IconDesign& design, IconPicture& icon) {
    const int low = design.margin, high = design.size - design.margin;
    const int frame = design.frameWidth;
    const int innerRadius = std::max(design.cornerRadius - frame, 0);
    for (int row = 0; row < design.size; ++row) {
        for (int column = 0; column < design.size; ++column) {
            const Point pixel = pixelCentre(column, row);
            std::uint8_t colour = transparentPixel;
            if (insideRoundedSquare(pixel, low, high, design.cornerRadius)) {
                colour = insideRoundedSquare(pixel, low + frame, high - frame, innerRadius)
                             ? lightBlue
                             : lightCyan;
            }
            icon.pixels[row][column] = colour;
        }
    }
}

void plot(IconPicture& icon, int column, int row, std::uint8_t colour) {
    if (column >= 0 && column < icon.size && row >= 0 && row < icon.size) {
        icon.pixels[row][column] = colour;
    }
}

// A one-pixel edge is the exact staircase from corner to corner; drawn away
// from the top or bottom corner, mirrored edges get mirrored steps.
void drawThinEdge(IconPicture& icon, Point from, Point to, std::uint8_t colour) {
    int column = from.x / 2, row = from.y / 2;
    const int endColumn = to.x / 2, endRow = to.y / 2;
    const int dx = std::abs(endColumn - column), dy = std::abs(endRow - row);
    const int stepX = endColumn > column ? 1 : -1, stepY = endRow > row ? 1 : -1;
    int error = dx - dy;
    for (;;) {
        plot(icon, column, row, colour);
        if (column == endColumn && row == endRow) {
            return;
        }
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            column += stepX;
        }
        if (twice < dx) {
            error += dx;
            row += stepY;
        }
    }
}

// Whether a pixel's centre lies nearer than `reach` half pixels to the
// segment from a to b: exact in whole numbers, round at the ends.
bool nearSegment(Point pixel, Point a, Point b, std::int64_t reach) {
    const std::int64_t abx = b.x - a.x, aby = b.y - a.y;
    const std::int64_t apx = pixel.x - a.x, apy = pixel.y - a.y;
    const std::int64_t bpx = pixel.x - b.x, bpy = pixel.y - b.y;
    const std::int64_t along = apx * abx + apy * aby;
    const std::int64_t lengthSquared = abx * abx + aby * aby;
    if (along <= 0) {
        return apx * apx + apy * apy < reach * reach;
    }
    if (along >= lengthSquared) {
        return bpx * bpx + bpy * bpy < reach * reach;
    }
    const std::int64_t across = apx * aby - apy * abx;
    return across * across < reach * reach * lengthSquared;
}

// The segment cut into 2 * dashes - 1 equal pieces across its direction:
// the first, the third and so on up to the last are dashes.
bool onDash(Point pixel, Point a, Point b, int dashes) {
    const std::int64_t abx = b.x - a.x, aby = b.y - a.y;
    const std::int64_t along = (pixel.x - a.x) * abx + (pixel.y - a.y) * aby;
    const std::int64_t lengthSquared = abx * abx + aby * aby;
    return along >= 0 && along < lengthSquared && along * (2 * dashes - 1) / lengthSquared % 2 == 0;
}

// A wide edge: every pixel near the segment, within half the line width;
// dashed when `dashes` is above 0.
void drawWideEdge(IconPicture& icon, Point a, Point b, int lineWidth, int dashes,
                  std::uint8_t colour) {
    const int margin = lineWidth + 1;
    const int top = std::min(a.y, b.y) / 2 - margin, bottom = std::max(a.y, b.y) / 2 + margin;
    const int left = std::min(a.x, b.x) / 2 - margin, right = std::max(a.x, b.x) / 2 + margin;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const Point pixel = pixelCentre(column, row);
            if ((dashes == 0 || onDash(pixel, a, b, dashes)) &&
                nearSegment(pixel, a, b, lineWidth)) {
                plot(icon, column, row, colour);
            }
        }
    }
}

// Pixels whose centre lies inside the triangle or on its edges.
void fillTriangle(IconPicture& icon, Point a, Point b, Point c, std::uint8_t colour) {
    const auto side = [](Point p, Point from, Point to) {
        return std::int64_t{to.x - from.x} * (p.y - from.y) -
               std::int64_t{to.y - from.y} * (p.x - from.x);
    };
    for (int row = 0; row < icon.size; ++row) {
        for (int column = 0; column < icon.size; ++column) {
            const Point pixel = pixelCentre(column, row);
            const std::int64_t ab = side(pixel, a, b), bc = side(pixel, b, c),
                               ca = side(pixel, c, a);
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
                icon.pixels[row][column] = colour;
            }
        }
    }
}

void drawOctahedron(const IconDesign& design, IconPicture& icon) {
    // The octahedron seen along a space diagonal, as the sweep shows it in its
    // almost isometric frame: a hexagon of six corners with the front face
    // inside; the three edges behind are dashed, as in a drawing.
    const int unit = design.unit, width = design.lineWidth;
    const int left = 2 * ((design.size - 4 * unit - width) / 2) + width;
    const int top = 2 * ((design.size - 5 * unit - width) / 2) + width;
    const auto corner = [&](int x, int y) {
        return Point{left + 2 * x * unit, top + 2 * y * unit};
    };
    const Point topCorner = corner(2, 0), bottomCorner = corner(2, 5);
    const Point upperLeft = corner(0, 1), upperRight = corner(4, 1);
    const Point lowerLeft = corner(0, 4), lowerRight = corner(4, 4);
    if (design.hiddenDashes > 0) {
        const Point hidden[][2] = {
            {bottomCorner, upperLeft}, {bottomCorner, upperRight}, {upperLeft, upperRight}};
        for (const auto& edge : hidden) {
            drawWideEdge(icon, edge[0], edge[1], design.hiddenWidth, design.hiddenDashes,
                         lightMagenta);
        }
    }
    if (design.filledFront) {
        fillTriangle(icon, topCorner, lowerLeft, lowerRight, lightCyan);
    }
    const Point visible[][2] = {
        {topCorner, upperLeft},     {topCorner, upperRight}, {bottomCorner, lowerLeft},
        {bottomCorner, lowerRight}, {upperLeft, lowerLeft},  {upperRight, lowerRight},
        {topCorner, lowerLeft},     {topCorner, lowerRight}, {lowerLeft, lowerRight}};
    // A filled front face stands without its three edges.
    const int edgeCount = design.filledFront ? 6 : 9;
    for (int index = 0; index < edgeCount; ++index) {
        const auto& edge = visible[index];
        if (width == 1) {
            drawThinEdge(icon, edge[0], edge[1], brightWhite);
        } else {
            drawWideEdge(icon, edge[0], edge[1], width, 0, brightWhite);
        }
    }
}

}  // namespace

bool drawProgramIcon(int size, IconPicture& icon) {
    const IconDesign* design = findDesign(size);
    if (design == nullptr) {
        return false;
    }
    icon.size = size;
    drawTile(*design, icon);
    drawOctahedron(*design, icon);
    return true;
}

}  // namespace tessal
