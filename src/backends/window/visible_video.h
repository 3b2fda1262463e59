// Starts SDL's video where a person can see the window. Without
// SDL_VIDEODRIVER, SDL 2.26 falls back to its offscreen driver when no X
// server or Wayland compositor answers; its window shows nowhere, and the
// program would wait for keys that cannot come.
#pragma once

#include <string>

namespace tessal {

// SDL_Init of the video on a driver that shows windows, or on the one
// SDL_VIDEODRIVER names (the dummy and offscreen drivers only so); false,
// with the reason and SDL not started, when there is none. What the drivers
// tried on the way write to standard error is dropped when none starts.
bool startVisibleVideo(std::string& reason);

// True for SDL's video drivers whose windows nobody can see.
bool isInvisibleVideoDriver(const char* driver);

}  // namespace tessal
