// Test support: reading an animated GIF back as the sequence of whole
// pictures it shows, each with its delay.
#pragma once

#include <string>
#include <vector>

#include "base/framebuffer.h"

namespace tessal::testing {

struct GifFrame {
    Framebuffer picture;  // the whole screen once this frame is drawn
    int delayCentiseconds = 0;
};

bool readGif(const std::string& path, std::vector<GifFrame>& frames, bool& loopsForever);

}  // namespace tessal::testing
