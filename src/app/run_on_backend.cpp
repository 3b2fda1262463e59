#include "app/run_on_backend.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/body_file_io.h"
#include "app/refusal_line.h"
#include "app/worksheet_file.h"
#include "backends/layers/panel_backend.h"
#include "backends/layers/recording_backend.h"
#include "backends/layers/scripted_backend.h"
#include "base/side_by_side.h"
#include "base/sweep_pace.h"
#include "explain/explanation_panel.h"
#include "explain/true_lengths.h"
#include "output/gif_writer.h"
#include "output/png_screenshot.h"
#include "screen/graphics_screen.h"
#include "views/observer_pair.h"
#include "worksheet/worksheet_subject.h"

namespace tessal {

namespace {

constexpr long long finalHoldMilliseconds = 1000;

// What the files show: the screen, or with --explain the screen and the
// panel side by side, composed into a buffer made before the run.
class OutputPicture {
public:
    explicit OutputPicture(const ExplanationPanel* panel) : panel_(panel) {
        if (panel_ != nullptr) {
            both_ = std::make_unique<SideBySide>();
        }
    }

    // The file's picture of the screen's `picture`.
    IndexedPicture of(const Framebuffer& picture) {
        if (panel_ == nullptr) {
            return indexedPicture(picture);
        }
        placeSideBySide(picture, panel_->panel().picture, *both_);
        return indexedPicture(*both_);
    }

private:
    const ExplanationPanel* panel_;
    std::unique_ptr<SideBySide> both_;
};

// The files' last part once the program has stopped: the recording's last
// frame and end, and the screenshot, each renamed into place when whole.
struct FinishFiles {
    RecordingBackend* recorder;  // null: no recording
    RunOutputs& outputs;
    OutputPicture& output;
    PixelBlock block;
    const Rgb (&colours)[4];
    long long finalHold;
    const WorksheetFollower* shownLast;  // null: neither a worksheet nor a table of lengths
    const Options& options;

    // The worksheet from what the views showed, when one is asked for.
    int finishWorksheet(int status) const {
        std::string error;
        if (shownLast != nullptr && outputs.worksheet.isOpen() &&
            !writeWorksheetFile(outputs.worksheet, shownLast->subject(), options, error)) {
            std::fprintf(stderr, "tessalvorkantion: %s\n", error.c_str());
            return status == 0 ? 1 : status;
        }
        return status;
    }

    const LastShownBody& shownBody;

    // --save-body: the status, made 1 when the body could not be written.
    int saveBody(int status) const {
        std::string why;
        if (outputs.body.isOpen() &&
            !saveShownBody(outputs.body, shownBody, outputs.givenBody, why)) {
            std::fprintf(stderr, "tessalvorkantion: %s\n", why.c_str());
            return status == 0 ? 1 : status;
        }
        return status;
    }

    // The table of true lengths of the body shown last, when one is asked for.
    int finishLengths(int status) const {
        if (shownLast == nullptr || !outputs.lengths.isOpen()) {
            return status;
        }
        const std::string table = lengthsTable(lengthsOf(shownLast->subject().body));
        if (!outputs.lengths.write(table.data(), table.size()) || !outputs.lengths.commit()) {
            std::fprintf(stderr, "tessalvorkantion: %s\n",
                         outputFailure("table of lengths", outputs.lengths).c_str());
            return status == 0 ? 1 : status;
        }
        return status;
    }

    // The status of the run, made 1 when a file could not be written.
    int operator()(int status, const Framebuffer& last, const Framebuffer& stopped) const {
        status = saveBody(status);
        if (recorder != nullptr) {
            // The last picture, the cleared screen of the finish or the one an
            // error or the end of the keys left, closes the animation.
            if (!recorder->finish(output.of(last), finalHold) || !outputs.recording.commit()) {
                std::fprintf(stderr, "tessalvorkantion: %s\n",
                             outputFailure("recording", outputs.recording).c_str());
                status = status == 0 ? 1 : status;
            }
        }
        status = finishWorksheet(status);
        status = finishLengths(status);
        if (outputs.screenshot.isOpen() &&
            (!writePngScreenshot(outputs.screenshot, output.of(stopped), block, colours) ||
             !outputs.screenshot.commit())) {
            std::fprintf(stderr, "tessalvorkantion: %s\n",
                         outputFailure("screenshot", outputs.screenshot).c_str());
            return status == 0 ? 1 : status;
        }
        return status;
    }
};

// A window whose display went away calls this from inside its call, where
// nothing can unwind: the screen is whole (the program waits on the
// backend), so the files are finished with it as it is, and the program
// ends then and there.
class EndOnLostDisplay final : public LostDisplayHandler {
public:
    // Known to the backend for as long as this object lives, however the run ends.
    EndOnLostDisplay(ScreenBackend& backend, const FinishFiles& finishFiles,
                     const GraphicsScreen& screen)
        : backend_(backend), finishFiles_(finishFiles), screen_(screen) {
        backend_.endOnLostDisplay(this);
    }
    ~EndOnLostDisplay() { backend_.endOnLostDisplay(nullptr); }
    EndOnLostDisplay(const EndOnLostDisplay&) = delete;
    EndOnLostDisplay& operator=(const EndOnLostDisplay&) = delete;

    [[noreturn]] void endAfterLostDisplay(const char* reason) override {
        std::fprintf(stderr, "tessalvorkantion: %s\n", reason);
        finishFiles_(1, screen_.picture(), screen_.picture());
        std::fflush(nullptr);
        // Not exit(): no destructor may run into the dead connection again.
        std::_Exit(1);
    }

private:
    ScreenBackend& backend_;
    const FinishFiles& finishFiles_;
    const GraphicsScreen& screen_;
};

}  // namespace

int runOnBackend(ScreenBackend& backend, const KeyScript& script, const Options& options,
                 bool inWindow, RunOutputs& outputs) {
    // The records of the run (the GIF writer's tables, the screens) are
    // large: they are made here, before the run, and not on the stack, which
    // may be small.
    const auto scripted = std::make_unique<ScriptedBackend>(backend, script);
    const auto gif = std::make_unique<GifWriter>();
    const PixelBlock block = pictureBlock(options);
    const Rgb(&colours)[4] = options.printColours ? printPalette : palette;
    const bool recording = outputs.recording.isOpen();
    if (recording && !gif->open(outputs.recording, options.explain ? sideBySideWidth : screenWidth,
                                screenHeight, block, colours)) {
        std::fprintf(stderr, "tessalvorkantion: %s\n",
                     outputFailure("recording", outputs.recording).c_str());
        return 2;
    }
    const long recordingPace = frameMicroseconds(options, sweepFrameMicroseconds);
    const auto recorder = std::make_unique<RecordingBackend>(
        *scripted, *gif,
        inWindow ? RecordingBackend::Clock::Real : RecordingBackend::Clock::Virtual, recordingPace);
    ScreenBackend& shown = recording ? static_cast<ScreenBackend&>(*recorder) : *scripted;
    if (recording) {
        scripted->switchRecordingWith(*recorder);
    }
    // With --explain the panel follows the program and goes with every
    // picture; without it nothing of it exists.
    std::unique_ptr<ExplanationPanel> panel;
    std::unique_ptr<PanelBackend> withPanel;
    if (options.explain) {
        panel = std::make_unique<ExplanationPanel>();
        withPanel = std::make_unique<PanelBackend>(shown, panel->panel());
    }
    ScreenBackend& top = withPanel ? static_cast<ScreenBackend&>(*withPanel) : shown;
    ViewsObserver quiet;
    ViewsObserver& follower = panel ? static_cast<ViewsObserver&>(*panel) : quiet;
    // With --worksheet or --lengths the follower of what was shown last
    // hears the views too.
    std::unique_ptr<WorksheetFollower> shownLast;
    std::unique_ptr<ObserverPair> both;
    if (outputs.worksheet.isOpen() || outputs.lengths.isOpen()) {
        shownLast = std::make_unique<WorksheetFollower>();
        both = std::make_unique<ObserverPair>(follower, *shownLast);
    }
    ViewsObserver& followers = both ? static_cast<ViewsObserver&>(*both) : follower;
    // Only a headless run has nobody at a screen to tell why a body keeps
    // its edges solid.
    RefusalLine refusalLine(followers);
    ViewsObserver& observer = options.visibility && !inWindow ? refusalLine : followers;
    const FixedVisibility visibility(options.visibility);
    const auto screen = std::make_unique<GraphicsScreen>(top);
    OutputPicture output(panel.get());
    LastShownBody shownBody;
    const FinishFiles finishFiles{
        recording ? recorder.get() : nullptr, outputs,         output,  block,    colours,
        inWindow ? 0 : finalHoldMilliseconds, shownLast.get(), options, shownBody};
    // Every layer hands the handler on to the backend.
    const EndOnLostDisplay lostDisplay(top, finishFiles, *screen);
    const auto stopped = std::make_unique<Framebuffer>();
    ProgramChoices choices;
    choices.morePictures = options.morePictures ? MorePictures::On : MorePictures::Off;
    choices.visibility = options.visibility ? &visibility : nullptr;
    int status = runToStop(*screen, observer, inWindow ? AfterError::WaitWithHint : AfterError::End,
                           *stopped, choices, &shownBody);
    return finishFiles(status, screen->picture(), *stopped);
}

}  // namespace tessal
