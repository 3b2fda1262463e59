// Build-time tool: turns the program's own screenshot of the octahedron,
// halted in its almost isometric frame, into the desktop icon. It cuts the
// body out of the sweep's quarter, between the halt line and the status
// line, and pads it to a square of a standard icon size.
#include <png.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int screenWidth = 320;
constexpr int screenHeight = 200;
constexpr int cutLeft = 196, cutTop = 104, cutSize = 88;  // rows 104..191: no text
constexpr int iconSize = 96;

bool readScreenshot(const char* path, png_bytep pixels, png_colorp palette, int& paletteSize) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0 || image.width != screenWidth ||
        image.height != screenHeight) {
        return false;
    }
    image.format = PNG_FORMAT_RGB_COLORMAP;
    png_byte colourMap[256 * 3];
    if (png_image_finish_read(&image, nullptr, pixels, 0, colourMap) == 0) {
        return false;
    }
    paletteSize = static_cast<int>(image.colormap_entries);
    for (int i = 0; i < paletteSize; ++i) {
        palette[i] = {colourMap[3 * i], colourMap[3 * i + 1], colourMap[3 * i + 2]};
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon SCREENSHOT.png ICON.png\n");
        return 2;
    }
    static png_byte screen[screenHeight * screenWidth];
    png_color palette[256];
    int paletteSize = 0;
    if (!readScreenshot(argv[1], screen, palette, paletteSize)) {
        std::fprintf(stderr, "make_icon: %s is not the program's screenshot\n", argv[1]);
        return 1;
    }
    static png_byte icon[iconSize * iconSize];
    const int border = (iconSize - cutSize) / 2;
    const png_byte background = screen[cutTop * screenWidth + cutLeft];
    for (int row = 0; row < iconSize; ++row) {
        for (int column = 0; column < iconSize; ++column) {
            const int y = row - border;
            const int x = column - border;
            const bool inside = x >= 0 && x < cutSize && y >= 0 && y < cutSize;
            icon[row * iconSize + column] =
                inside ? screen[(cutTop + y) * screenWidth + cutLeft + x] : background;
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = iconSize;
    image.height = iconSize;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(paletteSize);
    png_byte colourMap[256 * 3];
    for (int i = 0; i < paletteSize; ++i) {
        colourMap[3 * i] = palette[i].red;
        colourMap[3 * i + 1] = palette[i].green;
        colourMap[3 * i + 2] = palette[i].blue;
    }
    if (png_image_write_to_file(&image, argv[2], 0, icon, 0, colourMap) == 0) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
