// Full screen for the window, with or without a window manager. SDL's
// desktop full screen asks the manager for it; where none answers (a bare X
// server), the window is sized to the display itself and put back after.
#pragma once

struct SDL_Window;

namespace tessal {

class WindowFullScreen {
public:
    bool isOn() const { return on_; }
    void enter(SDL_Window* window);
    void leave(SDL_Window* window);
    void toggle(SDL_Window* window);

private:
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };

    bool on_ = false;
    bool bySize_ = false;  // sized to the display here, not by SDL and the manager
    Place windowed_;       // where the window was before it was sized to the display
};

}  // namespace tessal
