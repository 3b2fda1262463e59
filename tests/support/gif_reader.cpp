#include "support/gif_reader.h"

#include <gif_lib.h>

#include <cstring>

namespace tessal::testing {

bool readGif(const std::string& path, std::vector<GifFrame>& frames, bool& loopsForever) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        return false;
    }
    bool ok =
        DGifSlurp(gif) == GIF_OK && gif->SWidth == screenWidth && gif->SHeight == screenHeight;
    loopsForever = false;
    Framebuffer canvas;
    for (int i = 0; ok && i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& area = image.ImageDesc;
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
                loopsForever = true;
            }
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        for (int row = 0; row < area.Height; ++row) {
            for (int column = 0; column < area.Width; ++column) {
                canvas.pixels[area.Top + row][area.Left + column] =
                    image.RasterBits[row * area.Width + column];
            }
        }
        frames.push_back({canvas, control.DelayTime});
    }
    DGifCloseFile(gif, &error);
    return ok;
}

}  // namespace tessal::testing
