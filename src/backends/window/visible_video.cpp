#include "backends/window/visible_video.h"

#include <SDL.h>

#include "backends/window/x11/x11_compose_cache.h"
#include "backends/window/x11/x11_faults.h"
#include "base/message_catalog.h"
#include "platform/held_standard_error.h"

namespace tessal {

bool isInvisibleVideoDriver(const char* driver) {
    return driver != nullptr &&
           (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

bool startVisibleVideo(std::string& reason) {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverNamed = named != nullptr && *named != '\0';
    // Before SDL_Init: SDL hands the X errors it does not expect on to the
    // handler it finds in place.
    installXFaultHandlers();
    keepComposeTableInCache();
    // libwayland writes "XDG_RUNTIME_DIR is invalid" where no session is.
    HeldStandardError probing;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = filled(tr("SDL could not start its video: %s"), {SDL_GetError()});
        return false;
    }
    if (!driverNamed && isInvisibleVideoDriver(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        const char* display = SDL_getenv("DISPLAY");
        reason = display != nullptr
                     ? filled(tr("neither an X server nor a Wayland compositor answered; DISPLAY "
                                 "is %s"),
                              {display})
                     : tr("neither an X server nor a Wayland compositor answered");
        return false;
    }
    probing.release();
    return true;
}

}  // namespace tessal
