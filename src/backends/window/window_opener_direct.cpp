// Opens the window linked into the program itself: the build where SDL is
// part of the executable (Windows, or Linux without the window module).
#include <new>

#include "backends/window/window_backend.h"
#include "backends/window/window_opener.h"

namespace tessal {

std::unique_ptr<ScreenBackend> openWindow(const WindowOptions& options, std::string& reason) {
    try {
        return std::make_unique<WindowBackend>(options);
    } catch (const WindowUnavailable& unavailable) {
        reason = unavailable.what();
    }
    return nullptr;
}

}  // namespace tessal
