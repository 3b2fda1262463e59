// Test support: reading a screenshot back, its pixel values and palette.
#pragma once

#include <string>

#include "base/framebuffer.h"
#include "support/indexed_image.h"

namespace tessal::testing {

struct PngFacts {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = -1;
    int paletteEntries = 0;
    unsigned char palette[256][3] = {};
};

// Reads an 8-bit indexed PNG of 320 x 200 into `picture`; false on any other
// file. `facts` tells what the file holds even when it is not such a PNG.
bool readPngScreenshot(const std::string& path, Framebuffer& picture, PngFacts& facts);

// Reads an 8-bit indexed PNG of any size.
bool readIndexedPng(const std::string& path, IndexedImage& image, PngFacts& facts);

}  // namespace tessal::testing
