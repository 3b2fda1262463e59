// The picture written scaled into the window's own pixels: no GPU context,
// no threads or shaders of one, only where those pixels are the display's.
// A present writes only the rectangles that changed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "backends/window/drawing_path.h"
#include "base/pixel_rect.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace tessal {

class SurfacePath final : public DrawingPath {
public:
    // The surface path for `window` when its pixels are the display's
    // device pixels and SDL hands out the window's own 32-bit pixels; null
    // otherwise (a HiDPI display that measures windows in points: macOS,
    // Wayland with a scale). Asks SDL for the system's pixels, not a
    // texture of its renderer in disguise, before it takes the surface.
    static std::unique_ptr<SurfacePath> openIfInDevicePixels(SDL_Window* window,
                                                             DrawingLayout layout);
    ~SurfacePath() override;
    SurfacePath(const SurfacePath&) = delete;
    SurfacePath& operator=(const SurfacePath&) = delete;

    void showChanges(const ShownPicture& shown) override;
    void showAgain(const ShownPicture& shown) override;
    void showAfterReset(bool texturesLost, const ShownPicture& shown) override;

private:
    SurfacePath(SDL_Window* window, DrawingLayout layout);
    static int noteResize(void* path, SDL_Event* event);
    void placeOn(int width, int height);

    SDL_Window* window_;
    DrawingLayout layout_;
    SDL_Surface* surface_ = nullptr;  // the window's, valid until it is resized
    bool drawn_ = false;              // it holds the whole picture: not resized since
    int width_ = 0;
    int height_ = 0;
    PixelRect pictureArea_{};
    PixelRect panelArea_{};
    std::array<std::uint32_t, 4> colours_{};  // the palette in the surface's format
};

}  // namespace tessal
