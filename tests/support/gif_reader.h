// Test support: reading an animated GIF back as the sequence of whole
// pictures it shows, each with its delay.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/framebuffer.h"
#include "support/indexed_image.h"

namespace tessal::testing {

struct GifFrame {
    Framebuffer picture;  // the whole screen once this frame is drawn
    int delayCentiseconds = 0;
};

// Reads a 320 x 200 recording.
bool readGif(const std::string& path, std::vector<GifFrame>& frames, bool& loopsForever);

struct GifImageFrame {
    IndexedImage picture;  // the whole logical screen once this frame is drawn
    int delayCentiseconds = 0;
};

// Reads a recording of any size.
bool readGifImages(const std::string& path, std::vector<GifImageFrame>& frames, bool& loopsForever);

// Hands each frame of a recording of any size to `frame` as it is drawn,
// without keeping them all: a large recording takes one picture's memory.
bool forEachGifFrame(const std::string& path,
                     const std::function<void(const GifImageFrame&)>& frame, bool& loopsForever);

}  // namespace tessal::testing
