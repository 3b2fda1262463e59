// Each size is a drawing of its own: line width, margins and detail are
// chosen per size, every corner of the body sits on the pixel grid, and every
// edge runs level, upright, or at two steps across per step down (or the
// other way round), so each edge is a regular staircase with no blur.
#include "icon/program_icon.h"

#include <cstdint>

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
};

// Small sizes drop the frame and the hidden edges: at 16 and 32 pixels they
// would only blur the outline into the tile.
constexpr IconDesign designs[] = {
    {16, 0, 3, 0, 1, 3, 0, 0}, {32, 1, 5, 0, 2, 5, 0, 0},    {48, 2, 7, 1, 3, 7, 0, 0},
    {64, 3, 9, 2, 4, 9, 3, 2}, {128, 6, 18, 4, 7, 19, 5, 4}, {256, 12, 36, 7, 13, 38, 7, 7},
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

int clampTo(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

// The square [low, high) in pixels, its corners rounded with the radius.
bool insideRoundedSquare(Point pixel, int low, int high, int radius) {
    const int lowEdge = 2 * low, highEdge = 2 * high, r = 2 * radius;
    if (pixel.x < lowEdge || pixel.x > highEdge || pixel.y < lowEdge || pixel.y > highEdge) {
        return false;
    }
    const int dx = pixel.x - clampTo(pixel.x, lowEdge + r, highEdge - r);
    const int dy = pixel.y - clampTo(pixel.y, lowEdge + r, highEdge - r);
    return dx * dx + dy * dy <= r * r;
}

void drawTile(const IconDesign& design, IconPicture& icon) {
    const int low = design.margin, high = design.size - design.margin;
    const int frame = design.frameWidth;
    const int innerRadius = design.cornerRadius > frame ? design.cornerRadius - frame : 0;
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
    const int dx = endColumn > column ? endColumn - column : column - endColumn;
    const int dy = endRow > row ? endRow - row : row - endRow;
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

// A wide edge is every pixel whose centre lies nearer than half the line
// width to the segment, exact in whole numbers. With dashes, the segment is
// cut into 2 * dashes - 1 equal pieces, the first and the last drawn.
void drawWideEdge(IconPicture& icon, Point a, Point b, int lineWidth, int dashes,
                  std::uint8_t colour) {
    const std::int64_t abx = b.x - a.x, aby = b.y - a.y;
    const std::int64_t lengthSquared = abx * abx + aby * aby;
    const std::int64_t reach = lineWidth;  // half the width, in half pixels
    const int margin = lineWidth + 1;
    for (int row = (a.y < b.y ? a.y : b.y) / 2 - margin;
         row <= (a.y > b.y ? a.y : b.y) / 2 + margin; ++row) {
        for (int column = (a.x < b.x ? a.x : b.x) / 2 - margin;
             column <= (a.x > b.x ? a.x : b.x) / 2 + margin; ++column) {
            const Point pixel = pixelCentre(column, row);
            const std::int64_t apx = pixel.x - a.x, apy = pixel.y - a.y;
            const std::int64_t along = apx * abx + apy * aby;
            if (dashes > 0 && (along < 0 || along >= lengthSquared ||
                               along * (2 * dashes - 1) / lengthSquared % 2 == 1)) {
                continue;
            }
            const std::int64_t bpx = pixel.x - b.x, bpy = pixel.y - b.y;
            const std::int64_t across = apx * aby - apy * abx;
            const bool near = along <= 0 ? apx * apx + apy * apy < reach * reach
                              : along >= lengthSquared
                                  ? bpx * bpx + bpy * bpy < reach * reach
                                  : across * across < reach * reach * lengthSquared;
            if (near) {
                plot(icon, column, row, colour);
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
    const Point visible[][2] = {
        {topCorner, upperLeft},     {topCorner, upperRight}, {bottomCorner, lowerLeft},
        {bottomCorner, lowerRight}, {upperLeft, lowerLeft},  {upperRight, lowerRight},
        {topCorner, lowerLeft},     {topCorner, lowerRight}, {lowerLeft, lowerRight}};
    for (const auto& edge : visible) {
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
