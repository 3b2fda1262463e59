// The entry of the window module, tessal-window.so: the program loads it
// when it opens a window and calls this one function; everything else of
// the module, SDL included, stays hidden inside it.
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>

#include "backends/window/module/window_module_entry.h"
#include "backends/window/window_backend.h"
#include "base/message_catalog.h"

namespace {

void writeReason(char* reason, std::size_t reasonSize, const char* text) {
    if (reasonSize > 0) {
        std::snprintf(reason, reasonSize, "%s", text);
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) tessal::ScreenBackend* tessalOpenWindow(
    const char* version, int interface, const tessal::WindowOptions& options,
    const unsigned char* catalog, std::size_t catalogSize, char* reason, std::size_t reasonSize) {
    using namespace tessal;
    if (std::strcmp(version, TESSAL_VERSION) != 0 || interface != windowModuleInterface) {
        // In English, the key the program's own catalog translates.
        writeReason(reason, reasonSize, tr("the window module belongs to another version"));
        return nullptr;
    }
    // The module's copy of the catalog's code speaks as the program does.
    if (catalog == nullptr || !useMessageCatalog(catalog, catalogSize)) {
        useNoMessageCatalog();
    }
    try {
        return new WindowBackend(options);
    } catch (const WindowUnavailable& unavailable) {
        writeReason(reason, reasonSize, unavailable.what());
    } catch (const std::bad_alloc&) {
        writeReason(reason, reasonSize, tr("out of memory"));
    }
    return nullptr;
}

static_assert(std::is_same_v<decltype(&tessalOpenWindow), tessal::WindowModuleEntry>,
              "the entry must have the shape the program calls");
