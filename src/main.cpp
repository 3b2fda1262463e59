// The program's entry: the command line, then a window or a headless run.
#include <cstdio>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/key_script_file.h"
#include "app/run_on_backend.h"
#include "app/run_outputs.h"
#include "backends/headless_backend.h"
#include "backends/window/window_opener.h"
#include "base/stop_signal.h"
#include "base/sweep_pace.h"
#include "platform/program_arguments.h"

int main(int argc, char** argv) {
    using namespace tessal;
    ProgramArguments arguments(argc, argv);
    Options options;
    std::string error;
    if (!parseCommandLine(arguments.count(), arguments.values(), options, error)) {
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
    std::fputs(optionsWithoutEffect(options).c_str(), stderr);
    KeyScript script;
    if (!options.keysPath.empty() && !loadKeyScript(options.keysPath, script, error)) {
        std::fprintf(stderr, "tessalvorkantion: %s\n", error.c_str());
        return 2;
    }
    installStopSignalHandlers();
    RunOutputs outputs;
    if (!openRunOutputs(options, outputs, error)) {
        std::fprintf(stderr, "tessalvorkantion: %s\n", error.c_str());
        return 2;
    }
    if (options.headless) {
        HeadlessBackend headless(frameMicroseconds(options, 0));
        return runOnBackend(headless, script, options, false, outputs);
    }
    WindowOptions window;
    window.frameMicroseconds = frameMicroseconds(options, sweepFrameMicroseconds);
    window.scale = options.scale;
    window.fullscreen = options.fullscreen;
    window.tallPixels = options.aspect == Aspect::Tall;
    window.panel = options.explain;
    std::string reason;
    // The window library installs its own handlers only over the default
    // ones; they wake its event wait, and ours call them in turn.
    restoreDefaultStopSignals();
    const std::unique_ptr<ScreenBackend> backend = openWindow(window, reason);
    installStopSignalHandlers();
    if (backend == nullptr) {
        std::fprintf(stderr,
                     "tessalvorkantion: no window can be opened (%s); use --headless to run "
                     "without one\n",
                     reason.c_str());
        return 3;
    }
    return runOnBackend(*backend, script, options, true, outputs);
}
