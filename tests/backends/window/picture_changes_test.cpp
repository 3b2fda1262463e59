// The partial present: the rectangles found around what changed, and a
// picture drawn part by part over the one before it, held pixel for pixel
// against the same picture drawn whole.
#include "backends/window/picture_changes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace tessal {

// Tests the two steps of a partial present. takeChanges compares a new picture with the shown one,
// lists the rectangles that differ and brings the shown picture up to date; drawScaled then draws
// one such rectangle into the output and returns the output area it covered. The tests check the
// rectangles first, then that old picture plus parts equals the new picture drawn whole, and last
// the scaling itself against a separately computed rule. Output starts filled with a marker value,
// so a pixel that was never drawn can be told from a drawn one.
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << "," << rect.y;
}

namespace {

using Pixel = std::pair<int, int>;  // column, row

std::unique_ptr<Framebuffer> withPixels(const Framebuffer& base, const std::vector<Pixel>& pixels,
                                        std::uint8_t colour) {
    auto picture = std::make_unique<Framebuffer>(base);
    for (const auto& [column, row] : pixels) {
        // A Pixel is column first, but the framebuffer is indexed by row first.
        picture->pixels[row][column] = colour;
    }
    return picture;
}

std::vector<PixelRect> changesBetween(const Framebuffer& before, const Framebuffer& after) {
    auto shown = std::make_unique<Framebuffer>(before);
    PictureChanges changes;
    takeChanges(after, *shown, changes);
    // The shown picture is the base of the next comparison, so a difference left here would be
    // missed or drawn late from then on.
    EXPECT_EQ(std::memcmp(shown->pixels, after.pixels, sizeof after.pixels), 0)
        << "the shown picture must become the new one";
    // Only the first count entries of parts belong to this result.
    return {changes.parts.begin(), changes.parts.begin() + changes.count};
}

TEST(PictureChanges, RectanglesCloseAroundWhatChangedBandByBand) {
    struct Case {
        const char* name;
        std::vector<Pixel> changed;
        std::vector<PixelRect> parts;
    };
    // Bands are 8 rows high, and each band with a change gives one rectangle. In the slanted line,
    // row 5 lies in the first band, rows 9 and 13 in the second, row 17 in the third. The second
    // band's rectangle spans columns 103 to 106 and rows 9 to 13, hence 4 by 5. Rows 7 and 8 touch
    // but lie in different bands, so they stay two rectangles.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one pixel", {{17, 33}}, {{17, 33, 1, 1}}},
        {"a typed cell", {{8, 16}, {15, 16}, {8, 23}, {12, 20}}, {{8, 16, 8, 8}}},
        {"the corners of the screen",
         {{0, 0}, {319, 0}, {0, 199}, {319, 199}},
         {{0, 0, 320, 1}, {0, 199, 320, 1}}},
        {"across a band's edge", {{40, 7}, {41, 8}}, {{40, 7, 1, 1}, {41, 8, 1, 1}}},
        {"a slanted line through three bands",
         {{100, 5}, {103, 9}, {106, 13}, {109, 17}},
         {{100, 5, 1, 1}, {103, 9, 4, 5}, {109, 17, 1, 1}}},
        {"a whole row",
         [] {
             std::vector<Pixel> row;
             for (int column = 0; column < screenWidth; ++column) {
                 row.push_back({column, 100});
             }
             return row;
         }(),
         {{0, 100, 320, 1}}},
    };
    const auto before = std::make_unique<Framebuffer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto after = withPixels(*before, c.changed, 3);
        EXPECT_EQ(changesBetween(*before, *after), c.parts);
    }
}

// One colour for each value that stripes() produces, 0 to 3. The marker below must differ from all
// four.
constexpr std::array<std::uint32_t, 4> colours = {0xFF000000u, 0xFF00AAAAu, 0xFFAA00AAu,
                                                  0xFFAAAAAAu};
constexpr std::uint32_t untouched = 0x12345678u;

struct Output {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Output(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, untouched) {}
    // The view points into this object's pixels and takes the width as the distance between rows,
    // so it is good only while the Output lives.
    OutputPixels view() { return {pixels.data(), width}; }
};

// Neighbours differ, so a pixel drawn one off shows.
std::unique_ptr<Framebuffer> stripes(int shift) {
    auto picture = std::make_unique<Framebuffer>();
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            // A step to the right adds 3 and a step down adds 1, modulo 4, so neighbours in a row
            // or column always differ. With shift 0 the top row begins 0, 3, 2, 1.
            picture->pixels[row][column] =
                static_cast<std::uint8_t>((row + column * 3 + shift) % 4);
        }
    }
    return picture;
}

const PixelRect wholePicture{0, 0, screenWidth, screenHeight};

TEST(PictureChanges, PartsDrawnOverTheOldPictureGiveTheNewOneWhole) {
    struct Case {
        const char* name;
        PixelRect area;
        int outputWidth, outputHeight;
    };
    const Case cases[] = {
        {"as it is", {0, 0, 320, 200}, 320, 200},
        {"twice, centred with bars", {30, 10, 640, 400}, 700, 420},
        {"3 wide, rows of 4", {0, 0, 960, 800}, 960, 800},
        {"4 wide, rows of 5, full screen", {320, 40, 1280, 1000}, 1920, 1080},
        {"shrunk below one pixel a pixel", {20, 0, 160, 100}, 200, 100},
        {"stretched by no whole number", {0, 0, 500, 333}, 500, 333},
    };
    const auto before = stripes(0);
    // A cell, a line of the sweep, single pixels at the edges, a band's edge.
    std::vector<Pixel> changed = {{0, 0}, {319, 199}, {319, 0}, {0, 199}, {160, 7}, {160, 8}};
    // The line falls one row for every two columns, from 100,50 to 159,79, and so runs through
    // four bands.
    for (int step = 0; step < 60; ++step) {
        changed.push_back({100 + step, 50 + step / 2});
    }
    for (int row = 120; row < 128; ++row) {
        for (int column = 24; column < 32; ++column) {
            changed.push_back({column, row});
        }
    }
    // Built on the same stripes as the old picture, so the two can differ only at the listed
    // pixels.
    const auto after = withPixels(*stripes(0), changed, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Output whole(c.outputWidth, c.outputHeight);
        const PixelRect drawn = drawScaled(*after, wholePicture, c.area, colours, whole.view());
        EXPECT_EQ(drawn, c.area);

        Output partly(c.outputWidth, c.outputHeight);
        // The old picture fills the area first, since the parts cover only what changed and
        // everything else must already be there.
        drawScaled(*before, wholePicture, c.area, colours, partly.view());
        auto shown = std::make_unique<Framebuffer>(*before);
        PictureChanges changes;
        takeChanges(*after, *shown, changes);
        for (std::size_t part = 0; part < changes.count; ++part) {
            // The parts can be drawn from the shown picture because takeChanges has already made
            // it equal to the new one.
            const PixelRect rect =
                drawScaled(*shown, changes.parts[part], c.area, colours, partly.view());
            EXPECT_GE(rect.x, c.area.x);
            EXPECT_GE(rect.y, c.area.y);
            EXPECT_LE(rect.x + rect.width, c.area.x + c.area.width);
            EXPECT_LE(rect.y + rect.height, c.area.y + c.area.height);
        }
        int wrong = 0;
        for (std::size_t at = 0; at < whole.pixels.size(); ++at) {
            // The count goes up only on a mismatch, and only the first five are reported one by
            // one; the check after the loop still sees the total.
            if (whole.pixels[at] != partly.pixels[at] && wrong++ < 5) {
                ADD_FAILURE() << "output pixel " << at % c.outputWidth << "," << at / c.outputWidth;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Each output pixel shows the screen pixel under its centre; nothing is
// drawn outside the area, and a part reaches no further than its pixels.
TEST(PictureChanges, EachOutputPixelShowsTheScreenPixelUnderItsCentre) {
    const PixelRect areas[] = {
        {30, 10, 640, 400}, {0, 0, 960, 800}, {20, 0, 160, 100}, {3, 2, 500, 333}};
    const auto picture = stripes(1);
    for (const PixelRect& area : areas) {
        SCOPED_TRACE(testing::Message() << area.width << " x " << area.height);
        // The spare columns on the right and rows below would show drawing past the area's far
        // edges.
        Output output(area.x + area.width + 3, area.y + area.height + 2);
        drawScaled(*picture, wholePicture, area, colours, output.view());
        int wrong = 0;
        for (int y = 0; y < output.height; ++y) {
            for (int x = 0; x < output.width; ++x) {
                const bool inside = x >= area.x && x < area.x + area.width && y >= area.y &&
                                    y < area.y + area.height;
                std::uint32_t expected = untouched;
                if (inside) {
                    // Doubling keeps the half pixel of the centre in whole numbers. In an area 640
                    // wide, offsets 0 and 1 give 320/1280 and 960/1280, both column 0, and offset
                    // 2 gives 1600/1280, column 1.
                    const int column = ((x - area.x) * 2 + 1) * screenWidth / (2 * area.width);
                    const int row = ((y - area.y) * 2 + 1) * screenHeight / (2 * area.height);
                    expected = colours[picture->pixels[row][column]];
                }
                if (output.pixels[static_cast<std::size_t>(y) * output.width + x] != expected &&
                    wrong++ < 5) {
                    ADD_FAILURE() << "output pixel " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);

        // One screen pixel's part covers exactly its block.
        Output single(output.width, output.height);
        // At twice the size, in the area at 30,10, this pixel covers columns 40 and 41 and rows 24
        // and 25. At half size only odd columns and rows lie under a centre, so 5,7 still shows,
        // as the one output pixel 22,3.
        const PixelRect drawn = drawScaled(*picture, {5, 7, 1, 1}, area, colours, single.view());
        for (int y = 0; y < single.height; ++y) {
            for (int x = 0; x < single.width; ++x) {
                const bool inDrawn = x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y &&
                                     y < drawn.y + drawn.height;
                const std::size_t at = static_cast<std::size_t>(y) * single.width + x;
                // This holds both ways: every pixel in the returned rectangle was drawn, and none
                // outside it.
                EXPECT_EQ(single.pixels[at] != untouched, inDrawn) << x << "," << y;
                if (inDrawn) {
                    EXPECT_EQ(single.pixels[at], output.pixels[at]) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tessal
