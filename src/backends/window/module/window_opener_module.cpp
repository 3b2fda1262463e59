// Opens the window from the module tessal-window.so, loaded at the first
// window: the program itself links no SDL. The module is found through the
// program's own path (/proc/self/exe, which the kernel sets), never through
// the current directory, LD_LIBRARY_PATH or argv[0].
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "backends/window/module/window_module_entry.h"
#include "backends/window/window_opener.h"

namespace tessal {

namespace {

// The folder the running program's file lies in, or "" when the kernel does not say.
std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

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
