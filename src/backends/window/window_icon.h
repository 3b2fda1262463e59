// The icon the task bar and the window switcher show until a desktop
// matches the window with the installed desktop entry and its icons.
#pragma once

struct SDL_Window;

namespace tessal {

// Draws the program's icon at 64 x 64 and gives it to the window; SDL keeps
// a copy. Without it the window keeps the system's default.
void setWindowIcon(SDL_Window* window);

}  // namespace tessal
