#include "app/run.h"

#include <cstdio>

#include "flow/program.h"
#include "screen/console.h"
#include "screen/graphics_screen.h"
#include "screen/headless_backend.h"
#include "screen/png_screenshot.h"
#include "screen/program_stop.h"
#include "screen/scripted_backend.h"

namespace tessal {

namespace {

int runProgramOn(GraphicsScreen& screen, bool waitAfterError) {
    Program program(screen);
    try {
        program.runProgram();
        return 0;
    } catch (const ProgramStop& stop) {
        return stop.exitStatus;
    } catch (const ProgramError& error) {
        screen.endLine();
        printText(screen, error.message);
        std::fprintf(stderr, "%s\n", error.message);
        if (waitAfterError) {
            try {
                screen.waitKey();
            } catch (const ProgramStop&) {
            }
        }
        return 1;
    }
}

}  // namespace

int runOnBackend(ScreenBackend& backend, const KeyScript& script, const Options& options,
                 bool waitAfterError) {
    ScriptedBackend scripted(backend, script);
    GraphicsScreen screen(scripted);
    const int status = runProgramOn(screen, waitAfterError);
    if (!options.screenshotPath.empty() &&
        !writePngScreenshot(options.screenshotPath.c_str(), screen.picture())) {
        std::fprintf(stderr, "tessalvorkantion: cannot write the screenshot %s\n",
                     options.screenshotPath.c_str());
        return status == 0 ? 1 : status;
    }
    return status;
}

void runHeadless(const KeyScript& script, RunResult& result) {
    HeadlessBackend headless;
    ScriptedBackend scripted(headless, script);
    GraphicsScreen screen(scripted);
    result.exitStatus = runProgramOn(screen, false);
    result.finalPicture = screen.picture();
}

}  // namespace tessal
