#include "app/run.h"

#include <cstdio>

#include "backends/headless_backend.h"
#include "backends/recording_backend.h"
#include "backends/scripted_backend.h"
#include "base/program_stop.h"
#include "base/sweep_pace.h"
#include "flow/program.h"
#include "output/gif_writer.h"
#include "output/png_screenshot.h"
#include "screen/console.h"
#include "screen/graphics_screen.h"

namespace tessal {

namespace {

constexpr long long finalHoldMilliseconds = 1000;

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
                 bool inWindow) {
    ScriptedBackend scripted(backend, script);
    GifWriter gif;
    const PixelBlock block = pictureBlock(options);
    if (!options.recordPath.empty() &&
        !gif.open(options.recordPath.c_str(), screenWidth, screenHeight, block)) {
        std::fprintf(stderr, "tessalvorkantion: cannot write the recording %s\n",
                     options.recordPath.c_str());
        return 2;
    }
    const long recordingPace = frameMicroseconds(options, sweepFrameMicroseconds);
    RecordingBackend recording(
        scripted, gif, inWindow ? RecordingBackend::Clock::Real : RecordingBackend::Clock::Virtual,
        recordingPace);
    ScreenBackend& shown =
        options.recordPath.empty() ? static_cast<ScreenBackend&>(scripted) : recording;
    GraphicsScreen screen(shown);
    int status = runProgramOn(screen, inWindow);
    if (!options.recordPath.empty()) {
        // The last picture, the cleared screen of the finish or the one an
        // error or the end of the keys left, closes the animation.
        const bool newFrame = gif.show(screen.picture(), recording.now());
        const long long hold = newFrame && !inWindow ? finalHoldMilliseconds : 0;
        if (!gif.close(recording.now() + hold)) {
            std::fprintf(stderr, "tessalvorkantion: cannot write the recording %s\n",
                         options.recordPath.c_str());
            status = status == 0 ? 1 : status;
        }
    }
    if (!options.screenshotPath.empty() &&
        !writePngScreenshot(options.screenshotPath.c_str(), indexedPicture(screen.picture()),
                            block)) {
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
