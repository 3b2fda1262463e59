// Opens the program's window. Where the window lives in a module of its own
// (the Linux build), the module and SDL with it are loaded only here, so
// that a run without a window never loads a window, sound or X library.
#pragma once

#include <memory>
#include <string>

#include "backends/window/window_options.h"
#include "base/screen_backend.h"

namespace tessal {

// The window, or nothing with the reason why none could be opened.
std::unique_ptr<ScreenBackend> openWindow(const WindowOptions& options, std::string& reason);

}  // namespace tessal
