// Opens the window from the module tessal-window.so, loaded at the first
// window: the program itself links no SDL. The module is found through the
// program's own path (/proc/self/exe, which the kernel sets), never through
// the current directory, LD_LIBRARY_PATH or argv[0].
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "backends/program_folder.h"
#include "backends/window_module_entry.h"
#include "backends/window_opener.h"

namespace tessal {

namespace {

// The first of the module's places that holds a file; "" if none does.
std::string modulePath(const std::string& folder) {
    const std::string places[] = {
        folder + "/" + TESSAL_WINDOW_MODULE_FROM_PROGRAM + "/" + windowModuleFile,
        folder + "/" + windowModuleFile,
    };
    for (const std::string& place : places) {
        if (::access(place.c_str(), F_OK) == 0) {
            return place;
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<ScreenBackend> openWindow(const WindowOptions& options, std::string& reason) {
    const std::string folder = programFolder();
    if (folder.empty()) {
        reason = "the program cannot tell where its file lies (/proc/self/exe)";
        return nullptr;
    }
    const std::string path = modulePath(folder);
    if (path.empty()) {
        reason = std::string("the window module ") + windowModuleFile + " is not installed in " +
                 folder + "/" + TESSAL_WINDOW_MODULE_FROM_PROGRAM;
        return nullptr;
    }
    // Never closed: SDL ends with the window, but the code stays until the program ends.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        reason = ::dlerror();
        return nullptr;
    }
    void* symbol = ::dlsym(module, windowModuleEntryName);
    if (symbol == nullptr) {
        reason = path + " is no window module of this program";
        return nullptr;
    }
    WindowModuleEntry entry = nullptr;
    std::memcpy(&entry, &symbol, sizeof entry);
    char why[512] = "";
    std::unique_ptr<ScreenBackend> window(
        entry(TESSAL_VERSION, windowModuleInterface, options, why, sizeof why));
    if (window == nullptr) {
        reason = why;
    }
    return window;
}

}  // namespace tessal
