// What changed in the picture since the window last showed it, and how a
// part of it is drawn scaled into the window's own pixels: a present sends
// the display only the rectangles that changed (a typed key one cell, a
// sweep frame a few hundred pixels), never the whole window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/framebuffer.h"
#include "base/pixel_rect.h"

namespace tessal {

// Changes are gathered per band of rows one text line high: a typed key
// changes one band, and a band's rectangle stays close around what changed.
inline constexpr int changeBandHeight = 8;
inline constexpr int changeBands = screenHeight / changeBandHeight;

struct PictureChanges {
    std::array<PixelRect, changeBands> parts{};
    std::size_t count = 0;
};

// The parts of `picture` that differ from `shown` (in screen pixels, at most
// one rectangle a band); `shown` becomes a copy of `picture`.
void takeChanges(const Framebuffer& picture, Framebuffer& shown, PictureChanges& changes);

// 32-bit output pixels, `pitch` pixels from one row to the next.
struct OutputPixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

// Draws `part` of the picture into `area` of the output, every output pixel
// in the colour of the screen pixel under its centre (a whole multiple
// repeats each screen pixel as a block); returns the output pixels drawn.
PixelRect drawScaled(const Framebuffer& picture, const PixelRect& part, const PixelRect& area,
                     const std::array<std::uint32_t, 4>& colours, OutputPixels output);

}  // namespace tessal
