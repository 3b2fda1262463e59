// The program's entry: the command line, then a window or a headless run.
#include <cstdio>
#include <memory>
#include <string>

#include "app/body_answers.h"
#include "app/body_file_io.h"
#include "app/command_line.h"
#include "app/key_script_file.h"
#include "app/run_on_backend.h"
#include "app/run_outputs.h"
#include "backends/headless_backend.h"
#include "backends/window/window_opener.h"
#include "base/message_catalog.h"
#include "base/stop_signal.h"
#include "base/sweep_pace.h"
#include "platform/message_setup.h"
#include "platform/program_arguments.h"

int main(int argc, char** argv) {
    using namespace tessal;
    useMessagesOfTheLocale();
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
    BodyFile givenBody;
    if (!options.bodyPath.empty()) {
        std::string note;
        if (!loadBodyFile(options.bodyPath, givenBody, error, note)) {
            std::fprintf(stderr, "tessalvorkantion: %s\n", error.c_str());
            return 2;
        }
        if (!note.empty()) {
            std::fprintf(stderr, "tessalvorkantion: %s\n", note.c_str());
        }
        // The body's answers come first; a key script goes on from its views.
        appendBodyAnswers(givenBody.body, script);
    }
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
    outputs.givenBody = options.bodyPath.empty() ? nullptr : &givenBody;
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
        std::fprintf(
            stderr, "tessalvorkantion: %s\n",
            filled(tr("no window can be opened (%s); use --headless to run without one"), {reason})
                .c_str());
        return 3;
    }
    return runOnBackend(*backend, script, options, true, outputs);
}
