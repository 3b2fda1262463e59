/*
 * Switches the window between its own size and the whole display. enter() picks the way anew each
 * time, SDL's desktop full screen or sizing by hand, and leave() undoes the one bySize_ recorded.
 * on_ guards both, so a second enter() cannot overwrite the saved place with the display's.
 */
#include "backends/window/window_full_screen.h"

#include <SDL.h>

#include "backends/window/x11/x11_window_manager.h"

namespace tessal {

void WindowFullScreen::enter(SDL_Window* window) {
    if (on_) {
        return;
    }
    on_ = true;
    bySize_ = !windowManagerDoesFullScreen(window);
    if (!bySize_) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display;
    const int index = SDL_GetWindowDisplayIndex(window);
    // A negative index (SDL could not tell the display) falls back to display 0; without bounds,
    // on_ is taken back before the window is touched.
    if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &display) != 0) {
        on_ = false;
        return;
    }
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.width, &windowed_.height);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
}

void WindowFullScreen::leave(SDL_Window* window) {
    if (!on_) {
        return;
    }
    on_ = false;
    if (!bySize_) {
        SDL_SetWindowFullscreen(window, 0);
        return;
    }
    SDL_SetWindowSize(window, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
}

void WindowFullScreen::toggle(SDL_Window* window) {
    if (on_) {
        leave(window);
    } else {
        enter(window);
    }
}

}  // namespace tessal
