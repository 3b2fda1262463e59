// Where SDL does not draw on X11 (Windows, macOS): nothing to catch of
// Xlib, no compose table to keep, and SDL's full screen is trusted.
#include "backends/window/x11/x11_compose_cache.h"
#include "backends/window/x11/x11_faults.h"
#include "backends/window/x11/x11_window_manager.h"

namespace tessal {

void installXFaultHandlers() {}
void endOnLostXServer(LostDisplayHandler* /*handler*/) {}

void keepComposeTableInCache() {}

bool windowManagerDoesFullScreen(SDL_Window* /*window*/) {
    return true;
}

}  // namespace tessal
