// Where the 320 x 200 picture goes in a window or on a page: the largest
// whole multiple of it that fits, so that every screen pixel is a sharp
// block, square or, for the 4:3 look, 1.2 times as tall.
#pragma once

#include "base/framebuffer.h"
#include "base/pixel_rect.h"

namespace tessal {

// The widest whole block whose picture fits, 0 when not even one does.
// `columns` is the width shown in screen pixels: the picture's 320, or 640
// with the explanation panel beside it.
int widestFittingBlock(int width, int height, bool tallPixels, int columns = screenWidth);

// Where the picture goes in an output of the given pixel size (device
// pixels, not points): the largest
// whole multiple that fits, centred; with tall pixels each row is the nearest
// whole number to 1.2 times that multiple tall, so all rows are equally thick.
// Shrunk in shape only when even one multiple does not fit. `columns` is the
// width of what is shown in screen pixels: the picture's 320, or 640 with
// the explanation panel beside it, both at the one scale.
PixelRect pictureArea(int outputWidth, int outputHeight, bool tallPixels,
                      int columns = screenWidth);

}  // namespace tessal
