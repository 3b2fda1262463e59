// What the window can expect of the X window manager. SDL's desktop full
// screen only asks the manager for it (_NET_WM_STATE); on an X server without
// one, nobody answers, and SDL lays the picture out for a screen-sized window
// that the window never becomes.
#pragma once

struct SDL_Window;

namespace tessal {

// False only on X11 when no running window manager says it does full screen
// (EWMH: _NET_SUPPORTING_WM_CHECK and _NET_WM_STATE_FULLSCREEN in
// _NET_SUPPORTED); everywhere else SDL's full screen is trusted.
bool windowManagerDoesFullScreen(SDL_Window* window);

}  // namespace tessal
