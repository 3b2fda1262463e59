/*
 * Reads a GIF whole through giflib, then paints its frames one after another onto a single canvas
 * of colour indices. Both vector readers rest on the frame-by-frame one: the first copies out
 * every canvas, the second converts those copies to framebuffers. Frames are appended, and those
 * delivered before a failure stay with the caller.
 */
#include "support/gif_reader.h"

#include <gif_lib.h>

#include <cstring>

namespace tessal::testing {

bool readGif(const std::string& path, std::vector<GifFrame>& frames, bool& loopsForever) {
    std::vector<GifImageFrame> images;
    if (!readGifImages(path, images, loopsForever)) {
        return false;
    }
    for (const GifImageFrame& image : images) {
        GifFrame frame;
        if (!toFramebuffer(image.picture, frame.picture)) {
            return false;
        }
        frame.delayCentiseconds = image.delayCentiseconds;
        frames.push_back(frame);
    }
    return true;
}

bool readGifImages(const std::string& path, std::vector<GifImageFrame>& frames,
                   bool& loopsForever) {
    return forEachGifFrame(
        path, [&](const GifImageFrame& frame) { frames.push_back(frame); }, loopsForever);
}

bool forEachGifFrame(const std::string& path,
                     const std::function<void(const GifImageFrame&)>& frame, bool& loopsForever) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        return false;
    }
    // A failed read skips the loop below but still reaches the close at the end.
    bool ok = DGifSlurp(gif) == GIF_OK;
    loopsForever = false;
    GifImageFrame drawn;
    IndexedImage& canvas = drawn.picture;
    canvas.width = gif->SWidth;
    canvas.height = gif->SHeight;
    canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * canvas.height, 0);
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
        // The copy below relies on these bounds: on a canvas 320 wide, Left 300 with Width 20
        // fits, while Width 21 ends the read.
        if (area.Left < 0 || area.Top < 0 || area.Left + area.Width > canvas.width ||
            area.Top + area.Height > canvas.height) {
            ok = false;
            break;
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        // Pixels outside the area keep what earlier frames drew: Left 5 with Width 10 touches only
        // columns 5 to 14.
        for (int row = 0; row < area.Height; ++row) {
            for (int column = 0; column < area.Width; ++column) {
                canvas.pixels[static_cast<std::size_t>(area.Top + row) * canvas.width + area.Left +
                              column] = image.RasterBits[row * area.Width + column];
            }
        }
        drawn.delayCentiseconds = control.DelayTime;
        // The next frame is painted over this same picture, so a callback must copy what it wants
        // to keep.
        frame(drawn);
    }
    DGifCloseFile(gif, &error);
    return ok;
}

}  // namespace tessal::testing
