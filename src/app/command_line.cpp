/*
 * Reads the program's arguments into an Options and answers questions about the result. Each
 * argument is split into a name and an optional "=value", then looked up first among the flags and
 * then among the options with a value, whose text is checked and stored; the first bad argument
 * ends the parsing with one line of error. After a successful parse, the remaining functions
 * derive the frame time and the pixel block from the Options and list the options that change
 * nothing in the run.
 */
#include "app/command_line.h"

#include <string_view>

#include "app/shown_text.h"
#include "base/message_catalog.h"
#include "base/sweep_pace.h"

namespace tessal {

namespace {

// Takes digits only, so a sign, a blank or a decimal point refuses the whole text, while leading
// zeros pass ("007" gives 7). Both limits are inclusive, and value is written only on success.
bool parseWholeNumber(std::string_view text, long lowest, long highest, long& value) {
    // Nine digits reach at most 999999999, which fits even a 32-bit long, so the sum below cannot
    // overflow and needs no check of its own.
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

// Zero is a real setting here, a sweep without a minimum hold; only a negative number, the -1 that
// Options starts with, means that --frame-ms was not given.
long frameMicroseconds(const Options& options, long unset) {
    return options.frameMilliseconds >= 0 ? microsecondsFromMilliseconds(options.frameMilliseconds)
                                          : unset;
}

PixelBlock pictureBlock(const Options& options) {
    return pixelBlock(options.pictureScale, options.aspect == Aspect::Tall);
}

// Works from the finished Options and not from the arguments, so an option counts as given when
// its field differs from the default. It only reports: each line carries the program's name and
// its own line break, and several may come back together.
std::string optionsWithoutEffect(const Options& options) {
    std::string lines;
    auto note = [&](const char* what) {
        lines += "tessalvorkantion: ";
        lines += what;
        lines += '\n';
    };
    // parseValue takes no --scale below 1, so a scale other than 0 proves that the option was
    // typed.
    if (options.headless && options.scale != 0) {
        note(tr("--scale has no effect in a headless run (--picture-scale sizes the pictures)"));
    }
    if (options.headless && options.fullscreen) {
        note(tr("--fullscreen has no effect in a headless run"));
    }
    const bool pictures = !options.screenshotPath.empty() || !options.recordPath.empty();
    // A typed --picture-scale 1 equals the default and passes without a note.
    if (options.pictureScale != 1 && !pictures) {
        note(tr("--picture-scale has no effect without --screenshot or --record"));
    }
    if (options.worksheetBlank && options.worksheetPath.empty()) {
        note(tr("--worksheet-blank has no effect without --worksheet"));
    }
    if (options.printColours && !pictures) {
        note(tr("--print-colours has no effect without --screenshot or --record"));
    }
    if (options.headless && options.aspect == Aspect::Tall) {
        if (!pictures) {
            // The two notes exclude each other: without pictures the aspect has nothing to act on,
            // and with them it may still be lost to rounding. At --picture-scale 2 the height is
            // 2.4, which rounds back to 2 and leaves the pixels square; at 3 it is 3.6, which
            // rounds to 4.
            note(tr("--aspect has no effect in a headless run without --screenshot or --record"));
        } else if (pictureBlock(options).tall == options.pictureScale) {
            note(
                tr("--aspect 4:3 has no effect on pictures at this --picture-scale (1.2 times it "
                   "rounds to it); try --picture-scale 3 or more"));
        }
    }
    return lines;
}

// One message for the translator; kept as laid out, so that its lines stay
// where they were.
// clang-format off
const char* usageText() {
    // The whole text is one key for the translation, so changing any character here also changes
    // what the catalog has to match. The range 1 to 16 for --picture-scale repeats the limit in
    // parseValue, and the option names repeat flagOf and takesValue; they have to be changed
    // together.
    return tr("Usage: tessalvorkantion [options]\n"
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
           "  --aspect square|4:3 square pixels (default) or pixels about 1.2 times as tall\n"
           "  --picture-scale N   screenshots and recordings with each pixel N x N (1 to 16;\n"
           "                      with --aspect 4:3, N wide and 1.2 N, rounded, tall)\n"
           "  --explain           a panel beside the picture names the views and explains\n"
           "                      each frame of the sweep (also in screenshots and GIFs)\n"
           "  --worksheet FILE.svg  write the body last shown as an A4 worksheet when the\n"
           "                      program stops: the four pictures, labels and Ordner\n"
           "  --worksheet-blank VIEW  leave aufriss, grundriss, kreuzriss or axonometrie\n"
           "                      blank on the worksheet, as the exercise\n"
           "  --print-colours     screenshots and recordings in colours for paper: white,\n"
           "                      light grey-cyan, dark magenta, black\n"
           "  --visibility        draw hidden edges dashed, in the views and every frame\n"
           "  --body FILE.obj     open with the body of an OBJ body file, typed into the\n"
           "                      body entry as keys; --keys goes on from its views\n"
           "  --save-body FILE    write the body shown last as an OBJ body file\n"
           "  --more-pictures     after the sweep, k, t, i, d and f show the body as a\n"
           "                      Kavalierriss, a Militaerriss, in isometry, in the\n"
           "                      standard dimetric picture or with image angles typed in\n"
           "  --lengths FILE      write a table (CSV) of every edge of the last body shown:\n"
           "                      its lengths in the three views, its true length and its\n"
           "                      inclinations to the Grundriss and Aufriss planes\n"
           "  --help, -h          this text\n"
           "  --version           the program's version\n"
           "\n"
           "Key scripts: every character is a key; <Enter>, <Esc>, <Backspace>, <Tab>,\n"
           "<Left>, <Right>, <Up>, <Down>, <Home>, <End>, <Ins>, <Del>, <Ctrl+End>,\n"
           "<Ctrl+C>, <Ctrl+Break>, <F1> to <F10>, <lt> for \"<\"; <wait N> lets the\n"
           "next N polls of the sweep find no key; <record off> and <record on> pause\n"
           "and resume --record. Line breaks are ignored. A key script holds at most\n"
           "16 MiB of UTF-8 text.\n"
           "Options also take the form --option=value.\n"
           "\n"
           "Exit status: 0 at the end of the program, the window closed, or a headless\n"
           "run at the end of its keys; 1 after an error the screen shows, or when a file\n"
           "cannot be written at the end; 2 for a bad option or key script or an output\n"
           "that cannot be written; 3 when no window can be opened; 130 and 143 after\n"
           "SIGINT and SIGTERM.\n");
}
// clang-format on

namespace {

// One argument split into the option's name and the value written after
// "=" in the same argument, if any ("--scale=3").
struct SplitOption {
    // Both views point into the argument they were split from, or into a literal for -h, and copy
    // nothing.
    std::string_view name;
    std::string_view value;
    // Tells "--scale=", which has an empty value, from "--scale", whose value is the next
    // argument.
    bool hasValue = false;
};

SplitOption splitOption(std::string_view argument) {
    // The short form is renamed here, so that the lookups further on know only --help.
    if (argument == "-h") {
        return {"--help", {}, false};
    }
    // The first equals sign divides, so a value may contain more of them: "--keys=a=b" names the
    // file "a=b". An argument that does not begin with two dashes stays whole even with an equals
    // sign in it, and is later reported as unknown in full.
    const std::size_t equals = argument.find('=');
    if (argument.substr(0, 2) != "--" || equals == std::string_view::npos) {
        return {argument, {}, false};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1), true};
}

// The worksheet's two options; `known` tells whether `option` is one of them.
bool parseWorksheetValue(std::string_view option, std::string_view text, Options& options,
                         std::string& error, bool& known) {
    // Set before any check, because the caller needs it on failure too: false with known set is a
    // bad value, whereas true with known unset only means that the option belongs to someone else.
    known = option == "--worksheet" || option == "--worksheet-blank";
    if (option == "--worksheet") {
        if (text.empty()) {
            error = filled(tr("option %s needs a file name, not an empty one"), {option});
            return false;
        }
        options.worksheetPath = text;
    } else if (option == "--worksheet-blank") {
        View view = View::Front;
        if (!parseWorksheetView(text, view)) {
            error = filled(tr("bad value for %s: %s%s"),
                           {option, text, tr(" (aufriss, grundriss, kreuzriss or axonometrie)")});
            return false;
        }
        options.worksheetBlank = view;
    }
    return true;
}

// The options of body files: the path they name, or null for another option.
std::string* bodyFileOption(std::string_view option, Options& options) {
    if (option == "--body") {
        return &options.bodyPath;
    }
    if (option == "--save-body") {
        return &options.saveBodyPath;
    }
    return nullptr;
}

// Expects an option that takesValue has accepted. The groups are tried in turn, file names and
// words first, and whatever is left over is read as a number, with --picture-scale as the final
// case. A new option with a value therefore needs its own branch above the numbers as well as its
// entry in takesValue, or its value would land in pictureScale.
bool parseValue(std::string_view option, std::string_view text, Options& options,
                std::string& error) {
    if (std::string* path = bodyFileOption(option, options)) {
        if (text.empty()) {
            error = filled(tr("option %s needs a file name, not an empty one"), {option});
            return false;
        }
        *path = text;
        return true;
    }
    // Always returns false, so that a caller can set the message and leave in one expression.
    auto bad = [&](const char* expected) {
        error = filled(tr("bad value for %s: %s%s"), {option, shownText(text), expected});
        return false;
    };
    bool worksheet = false;
    const bool parsed = parseWorksheetValue(option, text, options, error, worksheet);
    if (worksheet) {
        return parsed;
    }
    if (option == "--keys" || option == "--screenshot" || option == "--record" ||
        option == "--lengths") {
        if (text.empty()) {
            error = filled(tr("option %s needs a file name, not an empty one"), {option});
            return false;
        }
        // The condition above admits four names, and --record is the one left for the last arm; a
        // fifth name added there needs an arm here, or it would overwrite the recording's path.
        std::string& path = option == "--keys"         ? options.keysPath
                            : option == "--screenshot" ? options.screenshotPath
                            : option == "--lengths"    ? options.lengthsPath
                                                       : options.recordPath;
        path = text;
        return true;
    }
    if (option == "--aspect") {
        // The message is built only when parseAspect refuses the text, since || stops at a
        // success.
        return parseAspect(text, options.aspect) || bad(tr(" (square or 4:3)"));
    }
    long value = 0;
    const bool frame = option == "--frame-ms";
    // The ranges are 0 to 60000 for --frame-ms, 1 to 64 for --scale and 1 to 16 for
    // --picture-scale. A number outside its range is refused, not cut to the limit.
    const long highest = frame ? 60000 : option == "--scale" ? 64 : 16;
    if (!parseWholeNumber(text, frame ? 0 : 1, highest, value)) {
        return bad("");
    }
    if (frame) {
        options.frameMilliseconds = value;
    } else if (option == "--scale") {
        options.scale = static_cast<int>(value);
    } else {
        options.pictureScale = static_cast<int>(value);
    }
    return true;
}

// Returns the field to set, or null when the name is no flag. The pointer reaches into the
// caller's Options, so one table serves both to recognise a flag and to store it.
bool* flagOf(std::string_view option, Options& options) {
    if (option == "--headless") {
        return &options.headless;
    }
    if (option == "--fullscreen") {
        return &options.fullscreen;
    }
    if (option == "--explain") {
        return &options.explain;
    }
    if (option == "--print-colours") {
        return &options.printColours;
    }
    if (option == "--visibility") {
        return &options.visibility;
    }
    if (option == "--more-pictures") {
        return &options.morePictures;
    }
    if (option == "--help") {
        return &options.help;
    }
    if (option == "--version") {
        return &options.version;
    }
    return nullptr;
}

bool takesValue(std::string_view option) {
    // A throwaway target: only whether the pointer is null matters here, and it must not be kept,
    // since it points into this local object.
    Options unused;
    if (bodyFileOption(option, unused) != nullptr) {
        return true;
    }
    constexpr std::string_view valued[] = {
        "--keys",   "--screenshot",    "--record",    "--frame-ms",        "--scale",
        "--aspect", "--picture-scale", "--worksheet", "--worksheet-blank", "--lengths"};
    for (const std::string_view name : valued) {
        if (name == option) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Goes through the arguments from left to right, so an option given twice keeps its last value. On
// failure, the options read before the bad one are already stored in options.
bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const SplitOption option = splitOption(argv[i]);
        const std::string name(option.name);
        if (bool* flag = flagOf(option.name, options)) {
            // Flags can only be switched on; even "--headless=1" is an error.
            if (option.hasValue) {
                error = filled(tr("option %s takes no value"), {shownText(name)});
                return false;
            }
            *flag = true;
        } else if (takesValue(option.name)) {
            if (!option.hasValue && i + 1 >= argc) {
                error = filled(tr("option %s needs a value"), {name});
                return false;
            }
            // The increment consumes the next argument whatever it looks like, which lets "--keys
            // -" name standard input. It also means that "--keys --headless" takes "--headless" as
            // the file name. The check above has made sure that this argument exists.
            const std::string_view value = option.hasValue ? option.value : argv[++i];
            if (!parseValue(option.name, value, options, error)) {
                return false;
            }
        } else {
            // Shows the argument as typed, including any "=value", where the other messages show
            // only the name.
            error = filled(tr("unknown option: %s"), {shownText(argv[i])});
            return false;
        }
    }
    return true;
}

bool parseWorksheetView(std::string_view text, View& view) {
    constexpr std::string_view names[] = {"aufriss", "grundriss", "kreuzriss", "axonometrie"};
    constexpr View views[] = {View::Front, View::Top, View::Side, View::Axonometry};
    // The two arrays are paired by position, so their orders must stay in step. The match is
    // exact, capitals included, and view keeps its old value when nothing matches.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (text == names[i]) {
            view = views[i];
            return true;
        }
    }
    return false;
}

bool parseAspect(std::string_view text, Aspect& aspect) {
    if (text == "square") {
        aspect = Aspect::Square;
    } else if (text == "4:3") {
        aspect = Aspect::Tall;
    } else {
        // Leaves aspect as it was, so a refused word does not disturb an earlier setting.
        return false;
    }
    return true;
}

}  // namespace tessal
