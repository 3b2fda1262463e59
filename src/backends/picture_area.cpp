/*
 * Finds the largest whole block that fits and sizes the area from it, or shrinks the picture in
 * shape when not even a block one pixel wide fits, then centres the result.
 */
#include "backends/picture_area.h"

#include <algorithm>

#include "base/pixel_block.h"

namespace tessal {

namespace {

// 320:240 is the 4:3 shape of the monitor the picture was drawn for; only a
// picture shrunk below one screen pixel a pixel keeps it exactly.
constexpr int tallPictureHeight = 240;

int pictureHeight(bool tallPixels) {
    return tallPixels ? tallPictureHeight : screenHeight;
}

}  // namespace

int widestFittingBlock(int width, int height, bool tallPixels, int columns) {
    // Starts from the widest block the width allows and narrows it until all rows fit the height.
    int wide = width / columns;
    while (wide >= 1 && screenHeight * pixelBlock(wide, tallPixels).tall > height) {
        --wide;
    }
    return wide;
}

PixelRect pictureArea(int outputWidth, int outputHeight, bool tallPixels, int columns) {
    const int height = pictureHeight(tallPixels);
    // A negative size counts as 0, which ends in an empty area.
    outputWidth = std::max(outputWidth, 0);
    outputHeight = std::max(outputHeight, 0);
    const int scale = widestFittingBlock(outputWidth, outputHeight, tallPixels, columns);
    PixelRect area;
    if (scale >= 1) {
        const PixelBlock block = pixelBlock(scale, tallPixels);
        area.width = columns * block.wide;
        area.height = screenHeight * block.tall;
    } else if (outputWidth * height <= outputHeight * columns) {
        // The width is the tighter side. The shapes were compared by cross-multiplying, which
        // needs no fractions: 200 x 300 with 320 columns and square pixels gives 40000 <= 96000,
        // so the area is 200 wide and 200 * 200 / 320 = 125 tall.
        area.width = outputWidth;
        area.height = outputWidth * height / columns;
    } else {
        area.height = outputHeight;
        area.width = outputHeight * columns / height;
    }
    area.x = (outputWidth - area.width) / 2;
    area.y = (outputHeight - area.height) / 2;
    return area;
}

}  // namespace tessal
