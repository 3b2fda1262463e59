// The program's entry: the command line, then a window or a headless run.
#include <cstdio>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/run.h"
#include "backends/headless_backend.h"
#include "backends/window_backend.h"

int main(int argc, char** argv) {
    using namespace tessal;
    Options options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "tessalvorkantion: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tessalvorkantion %s\n", TESSAL_VERSION);
        return 0;
    }
    KeyScript script;
    if (!options.keysPath.empty() && !loadKeyScript(options.keysPath, script, error)) {
        std::fprintf(stderr, "tessalvorkantion: %s\n", error.c_str());
        return 2;
    }
    if (options.headless) {
        HeadlessBackend headless(options.frameMilliseconds > 0 ? options.frameMilliseconds * 1000
                                                               : 0);
        return runOnBackend(headless, script, options, false);
    }
    WindowOptions window;
    window.frameMicroseconds = defaultFrameMicroseconds;
    window.scale = options.scale;
    window.fullscreen = options.fullscreen;
    window.tallPixels = options.aspect == Aspect::Tall;
    if (options.frameMilliseconds >= 0) {
        window.frameMicroseconds = options.frameMilliseconds * 1000;
    }
    std::unique_ptr<WindowBackend> backend;
    try {
        backend = std::make_unique<WindowBackend>(window);
    } catch (const WindowUnavailable& unavailable) {
        std::fprintf(stderr,
                     "tessalvorkantion: no window can be opened (%s); use --headless to run "
                     "without one\n",
                     unavailable.what());
        return 3;
    }
    return runOnBackend(*backend, script, options, true);
}
