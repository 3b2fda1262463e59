// SDL's objects in owning handles that free them as SDL asks, and SDL's
// rectangle of a PixelRect.
#pragma once

#include <SDL.h>

#include <memory>

#include "base/pixel_rect.h"

namespace tessal {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class SdlObject>
using SdlHandle = std::unique_ptr<SdlObject, SdlDeleter>;

inline SDL_Rect sdlRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace tessal
