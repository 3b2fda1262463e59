// Finds the changed rectangles of the picture and draws them scaled; plain
// loops over rows, without SDL, so that a test can hold a partial present
// against a full one pixel for pixel.
#include "backends/window/picture_changes.h"

#include <algorithm>
#include <cstring>

namespace tessal {

namespace {

// The screen pixel under the centre of output pixel `at`, of `outputLength`.
int sourceUnder(int at, int outputLength, int sourceLength) {
    return static_cast<int>((2L * at + 1) * sourceLength / (2L * outputLength));
}

// The first output pixel that shows screen pixel `source` or one after it;
// `sourceLength` itself gives `outputLength`.
int firstOutputShowing(int source, int outputLength, int sourceLength) {
    const long beyond = 2L * source * outputLength - sourceLength;
    if (beyond <= 0) {
        return 0;
    }
    return static_cast<int>((beyond + 2L * sourceLength - 1) / (2L * sourceLength));
}

}  // namespace

void takeChanges(const Framebuffer& picture, Framebuffer& shown, PictureChanges& changes) {
    changes.count = 0;
    for (int top = 0; top < screenHeight; top += changeBandHeight) {
        int left = screenWidth, right = -1, first = screenHeight, last = -1;
        for (int row = top; row < top + changeBandHeight; ++row) {
            const std::uint8_t* now = picture.pixels[row];
            std::uint8_t* before = shown.pixels[row];
            if (std::memcmp(now, before, screenWidth) == 0) {
                continue;
            }
            int from = 0;
            while (now[from] == before[from]) {
                ++from;
            }
            int to = screenWidth - 1;
            while (now[to] == before[to]) {
                --to;
            }
            left = std::min(left, from);
            right = std::max(right, to);
            first = std::min(first, row);
            last = row;
            std::memcpy(before, now, screenWidth);
        }
        if (last >= 0) {
            changes.parts[changes.count++] = {left, first, right - left + 1, last - first + 1};
        }
    }
}

PixelRect drawScaled(const Framebuffer& picture, const PixelRect& part, const PixelRect& area,
                     const std::array<std::uint32_t, 4>& colours, OutputPixels output) {
    if (area.width <= 0 || area.height <= 0 || part.width <= 0 || part.height <= 0) {
        return {};
    }
    const int left = firstOutputShowing(part.x, area.width, screenWidth);
    const int right = firstOutputShowing(part.x + part.width, area.width, screenWidth);
    const int top = firstOutputShowing(part.y, area.height, screenHeight);
    const int bottom = firstOutputShowing(part.y + part.height, area.height, screenHeight);
    const int wide = area.width % screenWidth == 0 ? area.width / screenWidth : 0;
    const auto length = static_cast<std::size_t>(right - left);
    int previousRow = -1;
    const std::uint32_t* previous = nullptr;
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* out = output.pixels + static_cast<long>(area.y + y) * output.pitch + area.x;
        const int row = sourceUnder(y, area.height, screenHeight);
        if (previous != nullptr && row == previousRow) {
            std::memcpy(out + left, previous + left, length * sizeof(std::uint32_t));
            continue;
        }
        const std::uint8_t* source = picture.pixels[row];
        if (wide > 0) {
            // Masked so that a stray value cannot read past the palette.
            std::uint32_t* block = out + left;
            for (int column = part.x; column < part.x + part.width; ++column) {
                block = std::fill_n(block, wide, colours[source[column] & 3]);
            }
        } else {
            for (int x = left; x < right; ++x) {
                out[x] = colours[source[sourceUnder(x, area.width, screenWidth)] & 3];
            }
        }
        previousRow = row;
        previous = out;
    }
    return {area.x + left, area.y + top, right - left, bottom - top};
}

}  // namespace tessal
