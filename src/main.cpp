// The program's entry: the command line, then a window or a headless run.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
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

namespace {

using namespace tessal;

// --help and --version: 0 once the text is out, 1 with the reason when
// standard output cannot take it (a full disk, a closed pipe).
int writeToStandardOutput(const std::string& text) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tessalvorkantion: %s: %s\n", tr("cannot write to standard output"),
                     std::strerror(errno != 0 ? errno : EIO));
        return 1;
    }
    return 0;
}

int runFromCommandLine(ProgramArguments& arguments) {
    Options options;
    std::string error;
    if (!parseCommandLine(arguments.count(), arguments.values(), options, error)) {
        std::fprintf(stderr, "tessalvorkantion: %s\n%s\n", error.c_str(),
                     tr("Try 'tessalvorkantion --help' for more information."));
        return 2;
    }
    if (options.help) {
        return writeToStandardOutput(usageText());
    }
    if (options.version) {
        return writeToStandardOutput(std::string("tessalvorkantion ") + TESSAL_VERSION + "\n");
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
        // A signal that ended a read that waited is no fault of the script.
        if (const int status = stopSignalStatus(); status != 0) {
            return status;
        }
        std::fprintf(stderr, "tessalvorkantion: %s\n", error.c_str());
        return 2;
    }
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
    // ones; they wake its event wait, and ours call them in turn. A stop
    // signal meanwhile waits, held, and comes once ours are back.
    holdStopSignals();
    restoreDefaultStopSignals();
    std::unique_ptr<ScreenBackend> backend = openWindow(window, reason);
    installStopSignalHandlers();
    releaseStopSignals();
    if (const int status = stopSignalStatus(); status != 0) {
        return status;
    }
    if (backend == nullptr) {
        std::fprintf(
            stderr, "tessalvorkantion: %s\n",
            filled(tr("no window can be opened (%s); use --headless to run without one"), {reason})
                .c_str());
        return 3;
    }
    return runOnBackend(*backend, script, options, true, outputs);
}

}  // namespace

int main(int argc, char** argv) {
    // From the first step on a signal ends the program with its status and
    // leaves nothing half-written.
    installStopSignalHandlers();
    useMessagesOfTheLocale();
    try {
        ProgramArguments arguments(argc, argv);
        return runFromCommandLine(arguments);
    } catch (const std::bad_alloc&) {
        // Everything the run made is given back by now, its files removed.
        std::fprintf(stderr, "tessalvorkantion: %s\n", tr("out of memory"));
        return 1;
    }
}
