/*
 * Builds, but does not throw, the exception; call before SDL_GetError() changes.
 */
#include "backends/window/window_unavailable.h"

#include <SDL.h>

#include <string>

namespace tessal {

WindowUnavailable sdlFailure(const char* what) {
    return WindowUnavailable(std::string(what) + ": " + SDL_GetError());
}

}  // namespace tessal
