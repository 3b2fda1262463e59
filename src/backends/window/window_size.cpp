#include "backends/window/window_size.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "backends/window/visible_video.h"
#include "base/framebuffer.h"
#include "base/message_catalog.h"
#include "base/pixel_block.h"

namespace tessal {

namespace {

// The largest whole multiple that leaves a tenth of the desktop for the title
// bar, the borders and the task bar; 0 when SDL cannot tell the desktop.
int largestFittingScale(bool tallPixels, int columns, SDL_Rect& usable) {
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 0;
    }
    const int scale = widestFittingBlock(usable.w * 9 / 10, usable.h * 9 / 10, tallPixels, columns);
    return scale < 1 ? 1 : scale;
}

}  // namespace

int openingScale(int requested, bool tallPixels, int columns) {
    SDL_Rect usable{};
    const int largest = largestFittingScale(tallPixels, columns, usable);
    // SDL's dummy and offscreen drivers have no desktop a window could leave.
    if (requested > 0 && isInvisibleVideoDriver(SDL_GetCurrentVideoDriver())) {
        return requested;
    }
    if (requested <= 0) {
        return largest > 0 ? largest : 1;
    }
    if (largest > 0 && requested > largest) {
        std::fprintf(stderr, "tessalvorkantion: %s\n",
                     filled(tr("--scale %s does not fit on the desktop (%s x %s); the window "
                               "opens at %s, the largest that does"),
                            {std::to_string(requested), std::to_string(usable.w),
                             std::to_string(usable.h), std::to_string(largest)})
                         .c_str());
        return largest;
    }
    return requested;
}

void setMinimumWindowSize(SDL_Window* window, bool tallPixels, int columns) {
    const PixelBlock smallest = pixelBlock(1, tallPixels);
    SDL_SetWindowMinimumSize(window, columns * smallest.wide, screenHeight * smallest.tall);
}

}  // namespace tessal
