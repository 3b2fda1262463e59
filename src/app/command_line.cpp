#include "app/command_line.h"

#include <string_view>

#include "base/sweep_pace.h"

namespace tessal {

namespace {

bool parseWholeNumber(std::string_view text, long lowest, long highest, long& value) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    long result = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9') {
            return false;
        }
        result = result * 10 + (digit - '0');
    }
    if (result < lowest || result > highest) {
        return false;
    }
    value = result;
    return true;
}

}  // namespace

long frameMicroseconds(const Options& options, long unset) {
    return options.frameMilliseconds >= 0 ? microsecondsFromMilliseconds(options.frameMilliseconds)
                                          : unset;
}

PixelBlock pictureBlock(const Options& options) {
    return pixelBlock(options.pictureScale, options.aspect == Aspect::Tall);
}

std::string optionsWithoutEffect(const Options& options) {
    std::string lines;
    auto note = [&](const char* what) {
        lines += "tessalvorkantion: ";
        lines += what;
        lines += '\n';
    };
    if (options.headless && options.scale != 0) {
        note("--scale has no effect in a headless run (--picture-scale sizes the pictures)");
    }
    if (options.headless && options.fullscreen) {
        note("--fullscreen has no effect in a headless run");
    }
    const bool pictures = !options.screenshotPath.empty() || !options.recordPath.empty();
    if (options.pictureScale != 1 && !pictures) {
        note("--picture-scale has no effect without --screenshot or --record");
    }
    if (options.headless && options.aspect == Aspect::Tall) {
        if (!pictures) {
            note("--aspect has no effect in a headless run without --screenshot or --record");
        } else if (pictureBlock(options).tall == options.pictureScale) {
            note(
                "--aspect 4:3 has no effect on pictures at this --picture-scale (1.2 times it "
                "rounds to it); try --picture-scale 3 or more");
        }
    }
    return lines;
}

const char* usageText() {
    return "Usage: tessalvorkantion [options]\n"
           "Shows a wire-frame body in the three assigned orthographic views and\n"
           "turns it in normal axonometry.\n"
           "\n"
           "  --headless          no window and no sound; keys from --keys only\n"
           "  --keys FILE         type the keys of a key script first (- reads standard input)\n"
           "  --screenshot FILE   write the screen as a PNG when the program stops\n"
           "  --record FILE.gif   record every picture shown as an animated GIF, each frame\n"
           "                      as long as it stood (headless: the sweep at the window's\n"
           "                      pace, one second for each wait for a key)\n"
           "  --frame-ms N        hold every sweep frame at least N ms (window default: the\n"
           "                      sweep takes about 4 s; headless default: 0)\n"
           "  --scale N           window size as a whole multiple of 320 x 200, from 1 to the\n"
           "                      largest that fits the desktop (the default); beyond it,\n"
           "                      the largest that fits\n"
           "  --fullscreen        start in full screen (Alt+Enter or F11 toggles it)\n"
           "  --aspect square|4:3 square pixels (default) or pixels 1.2 times as tall\n"
           "  --picture-scale N   screenshots and recordings with each pixel N x N (1 to 16;\n"
           "                      with --aspect 4:3, N wide and 1.2 N, rounded, tall)\n"
           "  --explain           a panel beside the picture names the views and explains\n"
           "                      each frame of the sweep (also in screenshots and GIFs)\n"
           "  --help              this text\n"
           "  --version           the program's version\n"
           "\n"
           "Key scripts: every character is a key; <Enter>, <Esc>, <Backspace>, <Tab>,\n"
           "<Left>, <Right>, <Up>, <Down>, <Home>, <End>, <Ins>, <Del>, <Ctrl+End>,\n"
           "<Ctrl+C>, <Ctrl+Break>, <F1> to <F10>, <lt> for \"<\"; <wait N> lets the\n"
           "next N polls of the sweep find no key; <record off> and <record on> pause\n"
           "and resume --record. Line breaks are ignored.\n";
}

bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        auto needValue = [&]() {
            error = "option " + std::string(option) + " needs a value";
            return false;
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--explain") {
            options.explain = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--keys" || option == "--screenshot" || option == "--record") {
            if (!hasValue) {
                return needValue();
            }
            std::string& path = option == "--keys"         ? options.keysPath
                                : option == "--screenshot" ? options.screenshotPath
                                                           : options.recordPath;
            path = argv[++i];
        } else if (option == "--frame-ms" || option == "--scale" || option == "--picture-scale") {
            if (!hasValue) {
                return needValue();
            }
            const std::string_view text = argv[++i];
            long value = 0;
            const bool frame = option == "--frame-ms";
            const long highest = frame ? 60000 : option == "--scale" ? 64 : 16;
            if (!parseWholeNumber(text, frame ? 0 : 1, highest, value)) {
                error = "bad value for " + std::string(option) + ": " + std::string(text);
                return false;
            }
            if (frame) {
                options.frameMilliseconds = value;
            } else if (option == "--scale") {
                options.scale = static_cast<int>(value);
            } else {
                options.pictureScale = static_cast<int>(value);
            }
        } else if (option == "--aspect") {
            if (!hasValue) {
                return needValue();
            }
            const std::string_view text = argv[++i];
            if (text == "square") {
                options.aspect = Aspect::Square;
            } else if (text == "4:3") {
                options.aspect = Aspect::Tall;
            } else {
                error = "bad value for --aspect: " + std::string(text) + " (square or 4:3)";
                return false;
            }
        } else {
            error = "unknown option: " + std::string(option);
            return false;
        }
    }
    return true;
}

}  // namespace tessal
