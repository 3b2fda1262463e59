/*
 * Decodes indexed PNG files with libpng for the tests. readIndexedPng does the work and fills the
 * facts before it decides whether the format suits. readPngScreenshot passes its result on to
 * toFramebuffer, which takes only the screen's size.
 */
#include "support/png_reader.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

namespace tessal::testing {

bool toFramebuffer(const IndexedImage& image, Framebuffer& picture) {
    if (image.width != screenWidth || image.height != screenHeight) {
        return false;
    }
    // The copy runs to the end of `pixels`, so these must number width * height, as readIndexedPng
    // leaves them.
    std::copy(image.pixels.begin(), image.pixels.end(), &picture.pixels[0][0]);
    return true;
}

bool readPngScreenshot(const std::string& path, Framebuffer& picture, PngFacts& facts) {
    IndexedImage image;
    return readIndexedPng(path, image, facts) && toFramebuffer(image, picture);
}

bool readIndexedPng(const std::string& path, IndexedImage& image, PngFacts& facts) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    // libpng reports an error by jumping back here with a non-zero value, which skips the block
    // and reaches the cleanup with `ok` still false.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        facts.width = static_cast<int>(png_get_image_width(png, info));
        facts.height = static_cast<int>(png_get_image_height(png, info));
        facts.bitDepth = png_get_bit_depth(png, info);
        facts.colourType = png_get_color_type(png, info);
        png_colorp colours = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &colours, &count) != 0) {
            facts.paletteEntries = count;
            for (int i = 0; i < count; ++i) {
                facts.palette[i][0] = colours[i].red;
                facts.palette[i][1] = colours[i].green;
                facts.palette[i][2] = colours[i].blue;
            }
        }
        if (facts.bitDepth == 8 && facts.colourType == PNG_COLOR_TYPE_PALETTE) {
            image.width = facts.width;
            image.height = facts.height;
            // At 8 bits a pixel is one byte, so each row decodes straight into its place: in a
            // picture 320 wide, row 2 starts at 640.
            image.pixels.assign(static_cast<std::size_t>(facts.width) * facts.height, 0);
            for (int row = 0; row < facts.height; ++row) {
                png_read_row(png, &image.pixels[static_cast<std::size_t>(row) * facts.width],
                             nullptr);
            }
            ok = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return ok;
}

}  // namespace tessal::testing
