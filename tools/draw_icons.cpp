// Build-time tool: writes the program's icon at every size it is drawn for,
// as DIR/NxN/tessalvorkantion.png (the layout of an icon theme), or with
// --check compares the pictures in DIR with what the drawing gives now.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/palette.h"
#include "icon/program_icon.h"

namespace {

using tessal::IconPicture;
using tessal::largestIconSize;

// RGBA, so that a picture read back from a file compares however the
// writing library chose to store it.
struct RgbaPicture {
    int size = 0;
    // Pixels are packed by the current size, not by the largest one, so only the first size * size
    // * 4 bytes count; bytes past them may be left over from a bigger picture.
    png_byte pixels[largestIconSize * largestIconSize * 4] = {};
};

void toRgba(const IconPicture& icon, RgbaPicture& rgba) {
    rgba.size = icon.size;
    for (int row = 0; row < icon.size; ++row) {
        for (int column = 0; column < icon.size; ++column) {
            // In a 16-pixel icon, row 2, column 3 starts at byte (2 * 16 + 3) * 4 = 140.
            png_byte* pixel = &rgba.pixels[(row * icon.size + column) * 4];
            const std::uint8_t colour = icon.pixels[row][column];
            // Tested before the palette lookup, because the transparent value marks a clear pixel
            // and has no screen colour to look up.
            if (colour == tessal::transparentPixel) {
                std::memset(pixel, 0, 4);
            } else {
                pixel[0] = tessal::palette[colour].red;
                pixel[1] = tessal::palette[colour].green;
                pixel[2] = tessal::palette[colour].blue;
                pixel[3] = 255;
            }
        }
    }
}

std::string iconPath(const char* directory, int size) {
    const std::string name = std::to_string(size);
    return std::string(directory) + "/" + name + "x" + name + "/tessalvorkantion.png";
}

// An indexed picture: the four screen colours and a transparent entry.
bool writeIcon(const std::string& path, const IconPicture& icon) {
    // Zero-filled, and the loop sets entries 0 to 3 only, so entry 4 keeps alpha 0 and serves as
    // the transparent one.
    png_byte colourMap[5 * 4] = {};
    for (int colour = 0; colour < 4; ++colour) {
        colourMap[colour * 4] = tessal::palette[colour].red;
        colourMap[colour * 4 + 1] = tessal::palette[colour].green;
        colourMap[colour * 4 + 2] = tessal::palette[colour].blue;
        colourMap[colour * 4 + 3] = 255;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(icon.size);
    image.height = static_cast<png_uint_32>(icon.size);
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = 5;
    static png_byte indices[largestIconSize * largestIconSize];
    for (int row = 0; row < icon.size; ++row) {
        // Pixel values become colour map indices unchanged, so transparentPixel has to be 4 for
        // clear pixels to reach the transparent entry. Rows are closed up to icon.size bytes, as
        // the row stride of 0 in the write call expects.
        std::memcpy(&indices[row * icon.size], icon.pixels[row], static_cast<size_t>(icon.size));
    }
    // A failure here is not reported by itself: without the directory the write below fails and
    // returns false.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return png_image_write_to_file(&image, path.c_str(), 0, indices, 0, colourMap) != 0;
}

bool readIcon(const std::string& path, RgbaPicture& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // The size is checked from the header, before any pixel is decoded, because rgba.pixels has
    // room for largestIconSize squared and no more.
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0 || image.width != image.height ||
        image.width > largestIconSize) {
        png_image_free(&image);
        return false;
    }
    // Setting the format between the two read calls makes libpng convert to RGBA, whether the file
    // is indexed or not.
    image.format = PNG_FORMAT_RGBA;
    rgba.size = static_cast<int>(image.width);
    return png_image_finish_read(&image, nullptr, rgba.pixels, 0, nullptr) != 0;
}

bool sameIcon(const RgbaPicture& drawn, const RgbaPicture& read) {
    if (drawn.size != read.size) {
        return false;
    }
    for (int i = 0; i < drawn.size * drawn.size; ++i) {
        const png_byte* a = &drawn.pixels[i * 4];
        const png_byte* b = &read.pixels[i * 4];
        // Colour under full transparency can't be seen, so 0,0,0,0 matches 255,255,255,0, while a
        // clear pixel against an opaque one still differs.
        const bool bothClear = a[3] == 0 && b[3] == 0;
        if (!bothClear && std::memcmp(a, b, 4) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: draw_icons [--check] DIRECTORY\n");
        return 2;
    }
    const char* directory = argv[argc - 1];
    static IconPicture icon;
    static RgbaPicture drawn, read;
    // Counted rather than returned at once, so one run reports every size that fails.
    int faults = 0;
    for (int size : tessal::iconSizes) {
        tessal::drawProgramIcon(size, icon);
        const std::string path = iconPath(directory, size);
        if (!check) {
            if (!writeIcon(path, icon)) {
                std::fprintf(stderr, "draw_icons: cannot write %s\n", path.c_str());
                ++faults;
            }
            continue;
        }
        toRgba(icon, drawn);
        // A file that is missing or unreadable counts as different, and sameIcon runs only after a
        // successful read.
        if (!readIcon(path, read) || !sameIcon(drawn, read)) {
            std::fprintf(stderr,
                         "draw_icons: %s differs from the drawing; run scripts/make-icons\n",
                         path.c_str());
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
