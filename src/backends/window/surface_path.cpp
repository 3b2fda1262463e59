#include "backends/window/surface_path.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "backends/picture_area.h"
#include "backends/window/sdl_handles.h"
#include "base/palette.h"
#include "base/side_by_side.h"

namespace tessal {

namespace {

OutputPixels surfacePixels(const SDL_Surface& surface) {
    return {static_cast<std::uint32_t*>(surface.pixels), surface.pitch / 4};
}

// A new window surface is fresh memory the system hands out a page at a
// time, at the first write to each: thousands of faults for a large window,
// the most of its first present. Asked for all at once, they cost less.
void prepareSurfaceMemory(const SDL_Surface& surface) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    auto* const pixels = static_cast<char*>(surface.pixels);
    // madvise takes whole pages: from the start of the first one.
    const std::uintptr_t intoFirstPage = reinterpret_cast<std::uintptr_t>(pixels) % page;
    const std::size_t length = intoFirstPage + static_cast<std::size_t>(surface.pitch) *
                                                   static_cast<std::size_t>(surface.h);
    // Without the kernel's support (before Linux 5.14) the pages come one by one, as before.
    ::madvise(pixels - intoFirstPage, length, MADV_POPULATE_WRITE);
#else
    static_cast<void>(surface);
#endif
}

}  // namespace

std::unique_ptr<SurfacePath> SurfacePath::openIfInDevicePixels(SDL_Window* window,
                                                               DrawingLayout layout) {
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    if (width != pixelWidth || height != pixelHeight) {
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->w != pixelWidth ||
        surface->h != pixelHeight) {
        return nullptr;
    }
    return std::unique_ptr<SurfacePath>(new SurfacePath(window, layout));
}

SurfacePath::SurfacePath(SDL_Window* window, DrawingLayout layout)
    : window_(window), layout_(layout) {
    SDL_AddEventWatch(&SurfacePath::noteResize, this);
}

SurfacePath::~SurfacePath() {
    SDL_DelEventWatch(&SurfacePath::noteResize, this);
}

// SDL gives a resized window a new surface; the watch sees the size change as
// SDL posts it, before any present could draw into the old surface's place.
int SurfacePath::noteResize(void* path, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_RESIZED ||
                                           event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        static_cast<SurfacePath*>(path)->drawn_ = false;
    }
    return 0;
}

void SurfacePath::showChanges(const ShownPicture& shown) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    if (!drawn_ || surface != surface_ || surface->w != width_ || surface->h != height_) {
        showAgain(shown);  // a new surface holds nothing of the picture yet
        return;
    }
    std::array<SDL_Rect, 2 * changeBands> rectangles;
    int count = 0;
    for (std::size_t part = 0; part < shown.changes.count; ++part) {
        rectangles[count++] = sdlRect(drawScaled(shown.picture, shown.changes.parts[part],
                                                 pictureArea_, colours_, surfacePixels(*surface)));
    }
    for (std::size_t part = 0; part < shown.panelChanges.count; ++part) {
        rectangles[count++] = sdlRect(drawScaled(shown.panel, shown.panelChanges.parts[part],
                                                 panelArea_, colours_, surfacePixels(*surface)));
    }
    SDL_UpdateWindowSurfaceRects(window_, rectangles.data(), count);
}

// A resized window gets a new surface: its size, its pixel format's colours
// and the picture's place are taken anew, the bars painted black.
void SurfacePath::showAgain(const ShownPicture& shown) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    if (drawn_ && surface == surface_) {
        // Only exposed or shown again: the pixels are still in place.
        SDL_UpdateWindowSurface(window_);
        return;
    }
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    drawn_ = true;
    for (std::size_t colour = 0; colour < colours_.size(); ++colour) {
        colours_[colour] = SDL_MapRGB(surface->format, palette[colour].red, palette[colour].green,
                                      palette[colour].blue);
    }
    placeOn(surface->w, surface->h);
    prepareSurfaceMemory(*surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    drawScaled(shown.picture, {0, 0, screenWidth, screenHeight}, pictureArea_, colours_,
               surfacePixels(*surface));
    if (layout_.columns == sideBySideWidth) {
        drawScaled(shown.panel, {0, 0, screenWidth, screenHeight}, panelArea_, colours_,
                   surfacePixels(*surface));
    }
    SDL_UpdateWindowSurface(window_);
}

// The window's own pixels belong to no renderer's device.
void SurfacePath::showAfterReset(bool /*texturesLost*/, const ShownPicture& shown) {
    showAgain(shown);
}

// The picture in the left part of what is shown, the panel, if any, in the
// right; both at the one scale.
void SurfacePath::placeOn(int width, int height) {
    const PixelRect area = pictureArea(width, height, layout_.tallPixels, layout_.columns);
    const int pictureWidth = area.width * screenWidth / layout_.columns;
    pictureArea_ = {area.x, area.y, pictureWidth, area.height};
    panelArea_ = {area.x + pictureWidth, area.y, area.width - pictureWidth, area.height};
}

}  // namespace tessal
