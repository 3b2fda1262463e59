// How large the window opens and how small it may become: whole multiples of
// the picture that fit the desktop, and never smaller than the picture.
#pragma once

#include "backends/picture_area.h"
#include "base/framebuffer.h"

struct SDL_Window;

namespace tessal {

// The scale the window opens at: the one asked for (0: none), or the largest
// that fits the desktop when none was asked for or the one asked for does not
// fit; the latter says so on standard error.
int openingScale(int requested, bool tallPixels, int columns = screenWidth);

// The picture at scale 1 as the smallest size the window manager lets the
// user make the window. To be set once the renderer exists: SDL's OpenGL
// renderer makes the X window anew, with size hints that lack the minimum.
void setMinimumWindowSize(SDL_Window* window, bool tallPixels, int columns = screenWidth);

}  // namespace tessal
