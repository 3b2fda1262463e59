// The picture handed to SDL's renderer as a texture of screen pixels, which
// the renderer scales into the window's device pixels: the path for HiDPI
// displays that measure windows in points (macOS, Wayland with a scale),
// where the window's own pixels would be scaled up again, blurred. Keeps the
// texture's pixels, which a present changes in the rectangles that changed.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/window/drawing_path.h"
#include "backends/window/sdl_handles.h"

namespace tessal {

class RendererPath final : public DrawingPath {
public:
    // Throws WindowUnavailable when SDL can draw into the window neither
    // with the GPU nor in software. Until the first present the window shows
    // the empty screen.
    RendererPath(SDL_Window* window, DrawingLayout layout);

    void showChanges(const ShownPicture& shown) override;
    void showAgain(const ShownPicture& shown) override;
    void showAfterReset(bool texturesLost, const ShownPicture& shown) override;

private:
    void createTexture();
    void render();

    DrawingLayout layout_;
    SdlHandle<SDL_Renderer> renderer_;
    SdlHandle<SDL_Texture> texture_;  // after the renderer, so that it goes first
    // The texture as ARGB pixels, `layout_.columns` to a row.
    std::vector<std::uint32_t> argbPixels_;
};

}  // namespace tessal
