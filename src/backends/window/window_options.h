// What the program asks of its window: size, full screen, pixel shape and
// the sweep's pace. Plain data, free of SDL, so that the program can name a
// window it has not loaded yet.
#pragma once

#include "base/sweep_pace.h"

namespace tessal {

struct WindowOptions {
    int scale = 0;            // whole multiple of the picture; 0: the largest fitting the desktop
    bool fullscreen = false;  // start in desktop full screen
    bool tallPixels = false;  // pixels about 1.2 times as tall as wide (see pixel_block.h)
    long frameMicroseconds = sweepFrameMicroseconds;  // 0: no pace
    bool panel = false;  // room for the explanation panel to the right of the picture
};

}  // namespace tessal
