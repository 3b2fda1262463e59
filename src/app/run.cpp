/*
 * Runs the program once on a stack of screen backends and turns the way it ended into an exit
 * status. runOnBackend lays the key script over the given backend, adds the recording and the
 * panel where the options ask for them, runs the program to its stop, and then closes the
 * recording and writes the screenshot from the last picture. runHeadless uses a headless backend,
 * writes no files and keeps the last picture for its caller.
 */
#include "app/run.h"

#include <cstdio>
#include <memory>

#include "backends/headless_backend.h"
#include "backends/panel_backend.h"
#include "backends/recording_backend.h"
#include "backends/scripted_backend.h"
#include "base/program_stop.h"
#include "base/side_by_side.h"
#include "base/sweep_pace.h"
#include "explain/explanation_panel.h"
#include "flow/program.h"
#include "output/gif_writer.h"
#include "output/png_screenshot.h"
#include "screen/console.h"
#include "screen/graphics_screen.h"

namespace tessal {

namespace {

constexpr long long finalHoldMilliseconds = 1000;

// The status is 0 when the program returns, the stop's own after a ProgramStop, and 1 after a
// ProgramError. Neither exception leaves this function, so the caller can still finish its files.
int runProgramOn(GraphicsScreen& screen, ViewsObserver& observer, bool waitAfterError) {
    Program program(screen, observer);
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
            // The wait can itself end in a ProgramStop, which is swallowed: the error has already
            // settled the status as 1.
            try {
                screen.waitKey();
            } catch (const ProgramStop&) {
            }
        }
        return 1;
    }
}

// What the files show: the screen, or with --explain the screen and the
// panel side by side, composed into a buffer made before the run.
class OutputPicture {
public:
    // A null panel means the screen alone; `both_` then stays empty, and now() returns before it
    // would use it.
    OutputPicture(const GraphicsScreen& screen, const ExplanationPanel* panel)
        : screen_(screen), panel_(panel) {
        if (panel_ != nullptr) {
            both_ = std::make_unique<SideBySide>();
        }
    }

    IndexedPicture now() {
        if (panel_ == nullptr) {
            return indexedPicture(screen_.picture());
        }
        placeSideBySide(screen_.picture(), panel_->panel().picture, *both_);
        return indexedPicture(*both_);
    }

private:
    const GraphicsScreen& screen_;
    const ExplanationPanel* panel_;
    std::unique_ptr<SideBySide> both_;
};

}  // namespace

int runOnBackend(ScreenBackend& backend, const KeyScript& script, const Options& options,
                 bool inWindow) {
    ScriptedBackend scripted(backend, script);
    GifWriter gif;
    const PixelBlock block = pictureBlock(options);
    // Opened before the program runs, with the width its frames will have; a failure ends the call
    // with 2.
    if (!options.recordPath.empty() &&
        !gif.open(options.recordPath.c_str(), options.explain ? sideBySideWidth : screenWidth,
                  screenHeight, block)) {
        std::fprintf(stderr, "tessalvorkantion: cannot write the recording %s\n",
                     options.recordPath.c_str());
        return 2;
    }
    const long recordingPace = frameMicroseconds(options, sweepFrameMicroseconds);
    RecordingBackend recording(
        scripted, gif, inWindow ? RecordingBackend::Clock::Real : RecordingBackend::Clock::Virtual,
        recordingPace);
    // The recording layer is made in either case, but the program draws through it only when a
    // path was given. The cast gives both branches one type.
    ScreenBackend& shown =
        options.recordPath.empty() ? static_cast<ScreenBackend&>(scripted) : recording;
    if (!options.recordPath.empty()) {
        scripted.switchRecordingWith(recording);
    }
    ExplanationPanel panel;
    PanelBackend withPanel(shown, panel.panel());
    ViewsObserver quiet;
    GraphicsScreen screen(options.explain ? static_cast<ScreenBackend&>(withPanel) : shown);
    OutputPicture output(screen, options.explain ? &panel : nullptr);
    int status = runProgramOn(screen, options.explain ? static_cast<ViewsObserver&>(panel) : quiet,
                              inWindow);
    if (!options.recordPath.empty()) {
        // The last picture, the cleared screen of the finish or the one an
        // error or the end of the keys left, closes the animation.
        if (!recording.finish(output.now(), inWindow ? 0 : finalHoldMilliseconds)) {
            std::fprintf(stderr, "tessalvorkantion: cannot write the recording %s\n",
                         options.recordPath.c_str());
            // A file that fails turns 0 into 1, but a status the program has set is kept: 2 stays
            // 2.
            status = status == 0 ? 1 : status;
        }
    }
    // Tried even when the recording has failed, so that one bad path does not cost the other file.
    if (!options.screenshotPath.empty() &&
        !writePngScreenshot(options.screenshotPath.c_str(), output.now(), block)) {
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
    ViewsObserver quiet;
    // No wait after an error, since nobody sits at a headless run to press a key.
    result.exitStatus = runProgramOn(screen, quiet, false);
    result.finalPicture = screen.picture();
}

}  // namespace tessal
