// What a run does when the program stops on an error: in a window the screen
// says that a key ends it, while the screenshot keeps the screen with the
// message alone, the same picture a headless run of the keys gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run_on_backend.h"
#include "backends/headless_backend.h"
#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

TEST(Run, AfterAnErrorAWindowSaysAKeyEndsItAndTheScreenshotShowsTheMessage) {
    const fs::path folder =
        fs::temp_directory_path() / ("tessal-run-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const KeyScript script = parsedScript("x12<Ctrl+C>");
    for (const bool inWindow : {false, true}) {
        SCOPED_TRACE(inWindow ? "window" : "headless");
        Options options;
        options.screenshotPath = (folder / "stopped.png").string();
        options.recordPath = (folder / "stopped.gif").string();
        RunOutputs outputs;
        std::string error;
        ASSERT_TRUE(openRunOutputs(options, outputs, error)) << error;
        // Behind the script, the headless backend ends the wait after the
        // error at once, as a key would in a window.
        HeadlessBackend backend;
        EXPECT_EQ(runOnBackend(backend, script, options, inWindow, outputs), 1);

        Framebuffer screenshot;
        PngFacts facts;
        ASSERT_TRUE(readPngScreenshot(options.screenshotPath, screenshot, facts));
        EXPECT_EQ(textRow(screenshot, 19), "*Break*");
        std::vector<GifFrame> frames;
        bool loops = false;
        ASSERT_TRUE(readGif(options.recordPath, frames, loops));
        EXPECT_EQ(textRow(frames.back().picture, 19),
                  inWindow ? "*Break* (Taste: Ende)" : "*Break*");
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tessal::testing
