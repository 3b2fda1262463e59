#include "backends/window/renderer_path.h"

#include <SDL.h>

#include <cstddef>

#include "backends/picture_area.h"
#include "backends/window/argb_palette.h"
#include "backends/window/window_unavailable.h"
#include "base/message_catalog.h"

namespace tessal {

RendererPath::RendererPath(SDL_Window* window, DrawingLayout layout)
    : layout_(layout),
      argbPixels_(static_cast<std::size_t>(layout.columns) * screenHeight, argbPalette[0]) {
    // No vsync: present must not wait for the monitor, the sweep keeps its own pace.
    renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (renderer_ == nullptr) {
        renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (renderer_ != nullptr) {
        createTexture();
    }
    if (texture_ == nullptr) {
        throw sdlFailure(tr("SDL could not draw into the window"));
    }
    SDL_UpdateTexture(texture_.get(), nullptr, argbPixels_.data(), layout_.columns * argbBytes);
}

void RendererPath::createTexture() {
    // Blurred pixels would smear the one-pixel lines of the drawings.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, layout_.columns, screenHeight));
}

void RendererPath::showChanges(const ShownPicture& shown) {
    // The panel's columns follow the picture's in the texture.
    const struct {
        const Framebuffer& shown;
        const PictureChanges& changes;
        int left;
    } layers[] = {{shown.picture, shown.changes, 0},
                  {shown.panel, shown.panelChanges, screenWidth}};
    const int columns = layout_.columns;
    for (const auto& layer : layers) {
        for (std::size_t index = 0; index < layer.changes.count; ++index) {
            const PixelRect& part = layer.changes.parts[index];
            for (int row = part.y; row < part.y + part.height; ++row) {
                for (int column = part.x; column < part.x + part.width; ++column) {
                    // Masked so that a stray value cannot read past the palette.
                    argbPixels_[row * columns + layer.left + column] =
                        argbPalette[layer.shown.pixels[row][column] & 3];
                }
            }
            const SDL_Rect rectangle{layer.left + part.x, part.y, part.width, part.height};
            SDL_UpdateTexture(texture_.get(), &rectangle,
                              &argbPixels_[part.y * columns + layer.left + part.x],
                              columns * argbBytes);
        }
    }
    render();
}

// The texture is what was last shown; only the window's pixels went.
void RendererPath::showAgain(const ShownPicture& /*shown*/) {
    render();
}

void RendererPath::showAfterReset(bool texturesLost, const ShownPicture& /*shown*/) {
    if (texturesLost) {
        createTexture();
    }
    SDL_UpdateTexture(texture_.get(), nullptr, argbPixels_.data(), layout_.columns * argbBytes);
    render();
}

void RendererPath::render() {
    // The output size, not the window size: on HiDPI screens (macOS, Wayland)
    // the window is measured in points and would be drawn blurred.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SDL_Rect destination =
        sdlRect(pictureArea(width, height, layout_.tallPixels, layout_.columns));
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &destination);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace tessal
