// The command line: a window by default; headless runs from a key script
// with a screenshot at the end, for tests, CI and pictures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/pixel_block.h"
#include "keys/key_script.h"
#include "views/views_observer.h"

namespace tessal {

enum class Aspect { Square, Tall };

struct Options {
    bool headless = false;
    std::string keysPath;         // empty: no key script; "-": standard input
    std::string screenshotPath;   // empty: no screenshot
    std::string recordPath;       // empty: no animated GIF
    long frameMilliseconds = -1;  // -1: the default of the mode
    int scale = 0;                // 0: the largest that fits the desktop
    bool fullscreen = false;
    Aspect aspect = Aspect::Square;
    bool explain = false;     // the explanation panel beside the picture
    bool visibility = false;  // hidden edges dashed
    int pictureScale = 1;     // screenshots and recordings: each pixel this wide
    // The worksheet: its path (empty: none) and the picture left blank.
    std::string worksheetPath;
    std::optional<View> worksheetBlank;
    bool printColours = false;  // screenshots and recordings in the colours for paper
    bool help = false;
    bool version = false;
};

// The sweep's frame time that --frame-ms sets, or `unset` without it.
long frameMicroseconds(const Options& options, long unset);

// How large each screen pixel is in the screenshot and the recording.
PixelBlock pictureBlock(const Options& options);

// Lines for standard error that name the options given which change nothing
// in this run (the window's size in a headless run, say), empty when none.
std::string optionsWithoutEffect(const Options& options);

// Returns false with one line in `error` that names the bad option or value.
bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error);

const char* usageText();

// "aufriss", "grundriss", "kreuzriss" or "axonometrie", as --worksheet-blank
// takes them; false for anything else.
bool parseWorksheetView(std::string_view text, View& view);

// "square" or "4:3", as --aspect takes them; false for anything else.
bool parseAspect(std::string_view text, Aspect& aspect);

}  // namespace tessal
