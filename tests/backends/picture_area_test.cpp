// Where the picture goes in a window or on a page: the largest whole
// multiple that fits, centred, for square and 4:3 pixels, with and without
// the explanation panel beside it.
#include "backends/picture_area.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tessal {

void PrintTo(const PixelRect& area, std::ostream* out) {
    *out << area.width << " x " << area.height << " at " << area.x << "," << area.y;
}

namespace {

TEST(PictureAreaTest, LargestWholeMultipleCentred) {
    struct Case {
        int width, height;
        bool tallPixels;
        PixelRect area;
    };
    const Case cases[] = {
        {320, 200, false, {0, 0, 320, 200}},
        {320, 240, true, {0, 20, 320, 200}},  // 1.2 rounds to rows of one pixel
        {1920, 1080, false, {160, 40, 1600, 1000}},
        {1920, 1080, true, {320, 40, 1280, 1000}},  // rows of 5 at 4 wide
        {960, 800, true, {0, 0, 960, 800}},         // rows of 4 at 3 wide
        {1000, 799, true, {180, 199, 640, 400}},    // one short of rows of 4
        {1600, 1200, true, {0, 0, 1600, 1200}},     // rows of 6 at 5 wide
        {700, 420, false, {30, 10, 640, 400}},
        {639, 399, false, {159, 99, 320, 200}},  // one short of twice
        {2560, 1600, false, {0, 0, 2560, 1600}},
        {200, 100, false, {20, 0, 160, 100}},   // too small: shrunk by the height
        {160, 400, false, {0, 150, 160, 100}},  // too small: shrunk by the width
        {160, 400, true, {0, 140, 160, 120}},
        {0, 0, false, {0, 0, 0, 0}},  // minimised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << (c.tallPixels ? " tall" : ""));
        EXPECT_EQ(pictureArea(c.width, c.height, c.tallPixels), c.area);
    }
}

// With the explanation panel the picture and the panel, 640 screen pixels
// together, share one whole multiple; the picture is the left half.

TEST(PictureAreaTest, PictureAndPanelShareTheLargestWholeMultiple) {
    struct Case {
        int width, height;
        bool tallPixels;
        PixelRect area;
    };
    const Case cases[] = {
        {1280, 400, false, {0, 0, 1280, 400}},
        {1279, 400, false, {319, 100, 640, 200}},  // one short of twice
        {1000, 700, false, {180, 250, 640, 200}},
        {1280, 1024, false, {0, 312, 1280, 400}},  // full screen
        {1920, 1080, true, {0, 140, 1920, 800}},   // rows of 4 at 3 wide
        {600, 300, false, {0, 56, 600, 187}},      // too small: shrunk by the width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << (c.tallPixels ? " tall" : ""));
        EXPECT_EQ(pictureArea(c.width, c.height, c.tallPixels, 2 * screenWidth), c.area);
    }
}

}  // namespace

}  // namespace tessal
