// The entry of the window module, tessal-window.so: the program loads it
// when it opens a window and calls this one function; everything else of
// the module, SDL included, stays hidden inside it.
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>

#include "backends/window/module/window_module_entry.h"
#include "backends/window/window_backend.h"

namespace {

void writeReason(char* reason, std::size_t reasonSize, const char* text) {
    if (reasonSize > 0) {
        std::snprintf(reason, reasonSize, "%s", text);
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) tessal::ScreenBackend* tessalOpenWindow(
    const char* version, int interface, const tessal::WindowOptions& options, char* reason,
    std::size_t reasonSize) {
    using namespace tessal;
    if (std::strcmp(version, TESSAL_VERSION) != 0 || interface != windowModuleInterface) {
        writeReason(reason, reasonSize, "the window module belongs to another version");
        return nullptr;
    }
    try {
        return new WindowBackend(options);
    } catch (const WindowUnavailable& unavailable) {
        writeReason(reason, reasonSize, unavailable.what());
    } catch (const std::bad_alloc&) {
        writeReason(reason, reasonSize, "out of memory");
    }
    return nullptr;
}

static_assert(std::is_same_v<decltype(&tessalOpenWindow), tessal::WindowModuleEntry>,
              "the entry must have the shape the program calls");
