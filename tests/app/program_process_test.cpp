// The real binary as scripts and CI use it: options, key scripts from a file
// or standard input, exit statuses, messages, and the screenshot file.
#include "support/program_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/png_reader.h"
#include "support/screen_text.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(ProgramProcess, HelpAndVersionGoToStandardOutput) {
    const ProcessResult help = run("--help");
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    EXPECT_NE(help.out.find("--screenshot"), std::string::npos);
    const ProcessResult version = run("--version");
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "tessalvorkantion " TESSAL_VERSION "\n");
}

TEST_F(ProgramProcess, BadOptionsNameThemselvesAndExitWithTwo) {
    const struct {
        const char* arguments;
        const char* named;
    } cases[] = {
        {"--colour", "--colour"},
        {"--scale 0", "--scale"},
        {"--scale x", "--scale"},
        {"--frame-ms -5", "--frame-ms"},
        {"--aspect 16:9", "--aspect"},
        {"--keys", "--keys"},
        {"--picture-scale 0", "--picture-scale"},
        {"--picture-scale 17", "--picture-scale"},
        {"--picture-scale", "--picture-scale"},
    };
    for (const auto& bad : cases) {
        const ProcessResult result = run(std::string("--headless ") + bad.arguments);
        EXPECT_EQ(result.exitStatus, 2) << bad.arguments;
        const std::string firstLine = result.err.substr(0, result.err.find('\n'));
        EXPECT_NE(firstLine.find(bad.named), std::string::npos) << result.err;
        // One line, and where to read on, not the whole usage text.
        EXPECT_EQ(result.err.substr(firstLine.size()),
                  "\nTry 'tessalvorkantion --help' for more information.\n")
            << bad.arguments;
    }
}

// A line break or another control character in a value or path would
// split the message line or hide itself: it is quoted with escapes.
TEST_F(ProgramProcess, ControlCharactersInValuesAndPathsAreQuotedInTheirLine) {
    const std::string keys = writeKeys("x1<Enter>1<Enter>").string();
    // printf makes the control characters, in a shell that has no $'...'.
    const struct {
        std::string arguments;
        std::string says;
    } cases[] = {
        {R"q(--scale "$(printf '3\n4')")q", R"q(bad value for --scale: "3\n4")q"},
        {R"q("$(printf -- '--col\tour')")q", R"q(unknown option: "--col\tour")q"},
        {R"q(--headless --keys "$(printf 'absent\nfile')")q",
         R"q("absent\nfile": the key script cannot be read)q"},
        {"--headless --keys '" + keys + "' --screenshot \"$(printf '" + file("none").string() +
             R"q(/a\rb.png')")q",
         "cannot write the screenshot \"" + file("none").string() +
             R"q(/a\rb.png": No such file)q"},
    };
    for (const auto& quoted : cases) {
        const ProcessResult result = run(quoted.arguments);
        EXPECT_EQ(result.exitStatus, 2) << quoted.arguments;
        const std::string firstLine = result.err.substr(0, result.err.find('\n'));
        EXPECT_NE(firstLine.find(quoted.says), std::string::npos) << result.err;
    }
}

// Standard output that takes nothing (a full disk): the text is not out,
// which is an error with its reason.
TEST_F(ProgramProcess, HelpAndVersionIntoAFullDeviceFailWithTheReason) {
    for (const char* option : {"--help", "--version"}) {
        const std::string command = std::string("'") + TESSAL_PROGRAM + "' " + option +
                                    " >/dev/full 2>'" + file("err").string() + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << option;
        EXPECT_EQ(readFile(file("err")),
                  "tessalvorkantion: cannot write to standard output: No space left on device\n")
            << option;
    }
}

TEST_F(ProgramProcess, OptionsWithoutEffectAreNamedAndTheRunGoesOn) {
    const struct {
        std::string options;
        const char* named;  // nullptr: nothing on standard error
    } cases[] = {
        {"--scale 3", "--scale has no effect in a headless run"},
        {"--fullscreen", "--fullscreen has no effect in a headless run"},
        {"--picture-scale 4", "--picture-scale has no effect without --screenshot or --record"},
        {"--aspect 4:3", "--aspect has no effect in a headless run without --screenshot"},
        {"--aspect 4:3 --screenshot '" + file("a.png").string() + "'",
         "--aspect 4:3 has no effect on pictures at this --picture-scale"},
        {"--aspect 4:3 --picture-scale 2 --record '" + file("a.gif").string() + "'",
         "--aspect 4:3 has no effect on pictures at this --picture-scale"},
        {"--aspect 4:3 --picture-scale 3 --screenshot '" + file("b.png").string() + "'", nullptr},
        {"--picture-scale 2 --record '" + file("b.gif").string() + "'", nullptr},
        {"--aspect square --frame-ms 5", nullptr},
    };
    const fs::path keys = writeKeys("x");
    for (const auto& given : cases) {
        SCOPED_TRACE(given.options);
        const ProcessResult result =
            run("--headless --keys '" + keys.string() + "' " + given.options);
        EXPECT_EQ(result.exitStatus, 0);
        if (given.named == nullptr) {
            EXPECT_EQ(result.err, "");
        } else {
            EXPECT_EQ(result.err.rfind("tessalvorkantion: ", 0), 0u) << result.err;
            EXPECT_NE(result.err.find(given.named), std::string::npos) << result.err;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        }
    }
    EXPECT_TRUE(fs::exists(file("b.png")));
}

TEST_F(ProgramProcess, KeyScriptErrorsNameFileLineAndColumnBeforeAnythingIsDrawn) {
    const struct {
        const char* keys;
        const char* position;
    } cases[] = {
        {"x\n1<Enter>\n  <Foo>", ":3:3: "},
        {"x<wait>", ":1:2: "},
        {"ab<Enter", ":1:3: "},
    };
    for (const auto& bad : cases) {
        const ProcessResult result = runHeadlessKeys(bad.keys, "never.png");
        EXPECT_EQ(result.exitStatus, 2) << bad.keys;
        EXPECT_NE(result.err.find("keys.txt" + std::string(bad.position)), std::string::npos)
            << result.err;
        EXPECT_FALSE(fs::exists(file("never.png")));
    }
    const ProcessResult missing = run("--headless --keys '" + file("absent").string() + "'");
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_NE(missing.err.find("absent"), std::string::npos);
}

TEST_F(ProgramProcess, ScreenshotIsIndexedWithTheFourColours) {
    const ProcessResult result = runHeadlessKeys("x1<Enter>1<Enter>", "views.png");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    Framebuffer picture;
    PngFacts facts;
    ASSERT_TRUE(readPngScreenshot(file("views.png").string(), picture, facts));
    EXPECT_EQ(facts.paletteEntries, 4);
    const unsigned char expected[4][3] = {
        {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}};
    for (int i = 0; i < 4; ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_EQ(facts.palette[i][channel], expected[i][channel]);
        }
    }
    // The same run in process gives the same pixels.
    const RunResult inProcess = runKeys("x1<Enter>1<Enter>");
    EXPECT_EQ(0, std::memcmp(picture.pixels, inProcess.finalPicture.pixels, sizeof picture.pixels));
    EXPECT_EQ(picture.at(79, 0), 2);  // the tip of the front view's vertical axis
}

TEST_F(ProgramProcess, ExitStatusesOfTheWaysToStop) {
    EXPECT_EQ(runHeadlessKeys("x3<Enter>", "end.png").exitStatus, 0);
    EXPECT_EQ(runHeadlessKeys("x1<Enter>", "waiting.png").exitStatus, 0);

    for (const char* breakKey : {"<Ctrl+C>", "<Ctrl+Break>"}) {
        const ProcessResult result = runHeadlessKeys(std::string("x12") + breakKey, "break.png");
        EXPECT_EQ(result.exitStatus, 1) << breakKey;
        EXPECT_EQ(result.err, "tessalvorkantion: *Break*\n");
        Framebuffer picture;
        PngFacts facts;
        ASSERT_TRUE(readPngScreenshot(file("break.png").string(), picture, facts));
        EXPECT_EQ(textRow(picture, 18), "Auswahl? 12");
        EXPECT_EQ(textRow(picture, 19), "*Break*");
    }
}

TEST_F(ProgramProcess, KeysFromStandardInput) {
    // The keys end the program at "Ende", which leaves the screen cleared;
    // without them the run would stop at the title, which is not clear.
    const std::string keys = writeKeys("x1<Enter>4<Enter>3<Enter>").string();
    const ProcessResult result =
        run("--headless --keys - --screenshot '" + file("stdin.png").string() + "'", "", keys);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    Framebuffer picture;
    PngFacts facts;
    ASSERT_TRUE(readPngScreenshot(file("stdin.png").string(), picture, facts));
    const Framebuffer cleared;
    EXPECT_EQ(0, std::memcmp(picture.pixels, cleared.pixels, sizeof cleared.pixels))
        << "the run did not reach the cleared screen of Ende";

    std::ofstream(file("bad.txt")) << "x\n<Foo>";
    const ProcessResult bad = run("--headless --keys -", "", file("bad.txt").string());
    EXPECT_EQ(bad.exitStatus, 2);
    EXPECT_EQ(bad.err, "tessalvorkantion: standard input:2:1: unknown key <Foo>\n");
}

TEST_F(ProgramProcess, AKeyScriptThatCannotBeReadIsOneLineAndStatusTwo) {
    fs::create_directories(file("a directory"));
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {file("a directory").string(), "Is a directory"},
        {file("absent").string(), "No such file or directory"},
        {"/dev/zero", "larger than 16 MiB"},
    };
    for (const auto& unreadable : cases) {
        const ProcessResult result = run("--headless --keys '" + unreadable.path +
                                         "' --screenshot '" + file("never.png").string() + "'");
        EXPECT_EQ(result.exitStatus, 2) << unreadable.path;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
        EXPECT_NE(result.err.find(unreadable.path), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(unreadable.why), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(file("never.png")));
    }
}

// The limit holds to the byte, from a file and from standard input: line
// breaks alone (which the script ignores) of exactly 16 MiB are taken, one
// byte more is not, however the last read falls.
TEST_F(ProgramProcess, TheKeyScriptLimitHoldsToTheByte) {
    constexpr std::size_t limit = 16 * 1024 * 1024;
    for (const std::size_t size : {limit, limit + 1, limit + 100, limit + 64 * 1024 - 1}) {
        std::ofstream(file("big.keys"), std::ios::binary) << std::string(size, '\n');
        const int expected = size <= limit ? 0 : 2;
        const ProcessResult fromFile = run("--headless --keys '" + file("big.keys").string() + "'");
        EXPECT_EQ(fromFile.exitStatus, expected) << size << ": " << fromFile.err;
        const ProcessResult fromInput = run("--headless --keys -", "", file("big.keys").string());
        EXPECT_EQ(fromInput.exitStatus, expected) << size << ": " << fromInput.err;
        if (expected == 2) {
            EXPECT_NE(fromInput.err.find("larger than 16 MiB"), std::string::npos) << fromInput.err;
        }
    }
}

TEST_F(ProgramProcess, NoDisplayMeansStatusThreeAndAPointerToHeadless) {
    const ProcessResult result = run("", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
}

#ifdef TESSAL_WINDOW_MODULE
// The shared libraries the dynamic loader initialised, from LD_DEBUG=libs.
std::vector<std::string> loadedLibraries(const std::string& loaderLog) {
    std::vector<std::string> libraries;
    std::istringstream lines(loaderLog);
    const std::string marker = "calling init: ";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(marker);
        if (at != std::string::npos) {
            libraries.push_back(line.substr(at + marker.size()));
        }
    }
    return libraries;
}

bool isWindowSoundOrX(const std::string& library) {
    static const std::regex platform(
        "/lib(SDL2|X[a-z0-9]*|xcb[a-z0-9-]*|wayland-[a-z]+|xkbcommon|decor|asound|pulse[a-z-]*|"
        "sndfile|dbus-1|GL[A-Za-z]*|EGL|drm|gbm)[.-][^/]*$");
    return std::regex_search(library, platform);
}

// A run without a window never loads SDL or what SDL pulls in; a window run
// does, from the module next to the program (the check's own control).
TEST_F(ProgramProcess, OnlyAWindowLoadsWindowSoundAndXLibraries) {
    const std::string road = writeKeys("x1<Enter>1<Enter>ab<wait 61>m3<Enter>").string();
    struct Case {
        const char* name;
        std::string arguments;
        bool window;
    };
    const Case cases[] = {
        {"headless road", "--headless --keys '" + road + "'", false},
        {"headless recording",
         "--headless --keys '" + road + "' --record '" + file("road.gif").string() + "'", false},
        {"help", "--help", false},
        {"version", "--version", false},
        {"a bad option", "--no-such-option", false},
        {"window", "--frame-ms 0 --keys '" + road + "'", true},
    };
    const std::string environment = "env LD_DEBUG=libs SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
    const fs::path module = fs::path(TESSAL_PROGRAM).parent_path() / "tessal-window.so";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult result = run(c.arguments, environment);
        const std::vector<std::string> libraries = loadedLibraries(result.err);
        ASSERT_FALSE(libraries.empty()) << "no word from the loader";
        std::size_t platformLibraries = 0;
        bool moduleLoaded = false;
        for (const std::string& library : libraries) {
            platformLibraries += isWindowSoundOrX(library) ? 1 : 0;
            moduleLoaded = moduleLoaded || library == module.string();
        }
        if (c.window) {
            EXPECT_EQ(result.exitStatus, 0);
            EXPECT_TRUE(moduleLoaded) << result.err;
            EXPECT_GT(platformLibraries, 0u);
        } else {
            EXPECT_FALSE(moduleLoaded);
            EXPECT_EQ(platformLibraries, 0u) << result.err;
            EXPECT_LE(libraries.size(), 12u) << result.err;
        }
    }
}

// The module is looked for only beside the program's own file: neither the
// current directory nor LD_LIBRARY_PATH can put other code into it.
TEST_F(ProgramProcess, WindowModuleComesOnlyFromTheProgramsInstallation) {
    const fs::path module = fs::path(TESSAL_PROGRAM).parent_path() / "tessal-window.so";
    fs::create_directories(file("alone"));
    fs::copy_file(TESSAL_PROGRAM, file("alone/tessalvorkantion"));
    fs::copy_file(module, file("tessal-window.so"));
    const ProcessResult result =
        runProgram(file("alone/tessalvorkantion"), "",
                   "cd '" + file("").string() + "' && env LD_LIBRARY_PATH=. " +
                       "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_NE(result.err.find("tessal-window.so is not installed in " + file("alone").string()),
              std::string::npos)
        << result.err;
}

// A module cut short would make the loader read beyond its file's end, a
// fault that ends the program with SIGBUS: it is refused as unusable.
TEST_F(ProgramProcess, ADamagedWindowModuleIsRefusedWithStatusThree) {
    const fs::path module = fs::path(TESSAL_PROGRAM).parent_path() / "tessal-window.so";
    const auto size = fs::file_size(module);
    fs::copy_file(TESSAL_PROGRAM, file("tessalvorkantion"));
    for (const std::uintmax_t cut :
         {std::uintmax_t{40}, std::uintmax_t{4096}, size / 2, size - 1}) {
        SCOPED_TRACE(cut);
        fs::copy_file(module, file("tessal-window.so"), fs::copy_options::overwrite_existing);
        fs::resize_file(file("tessal-window.so"), cut);
        const ProcessResult result =
            runProgram(file("tessalvorkantion"), "", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(result.exitStatus, 3);
        EXPECT_NE(result.err.find(file("tessal-window.so").string() + " is damaged: "),
                  std::string::npos)
            << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    }
}
#endif
// A display number that no X server on this machine serves.
std::string unservedDisplay() {
    for (int number = 77;; ++number) {
        const std::string digits = std::to_string(number);
        if (!fs::exists(fs::path("/tmp/.X11-unix") / ("X" + digits))) {
            return std::string(":").append(digits);
        }
    }
}

// SDL's default drivers, as a user without a display meets them: no driver
// named, so SDL falls back on its invisible offscreen driver unless the
// program refuses it. The run must end at once with only its own line.
TEST_F(ProgramProcess, WithoutADisplayTheDefaultDriversEndWithStatusThreeAndOneLine) {
    const std::string keys = writeKeys("x1<Enter>").string();
    const std::string noSession =
        "timeout 10 env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET "
        "-u XDG_RUNTIME_DIR LSAN_OPTIONS=suppressions=" TESSAL_SOURCE
        "/tests/app/window_libraries.supp:print_suppressions=0 ";
    struct Case {
        const char* name;
        std::string environment;
        std::string arguments;
    };
    const Case cases[] = {
        {"neither X nor Wayland", noSession, ""},
        {"neither, with keys", noSession, "--keys '" + keys + "'"},
        {"an X display nobody serves", noSession + "DISPLAY=" + unservedDisplay(), ""},
        {"nobody serves it, with keys", noSession + "DISPLAY=" + unservedDisplay(),
         "--keys '" + keys + "' --frame-ms 0"},
        {"a Wayland display nobody serves",
         noSession + "XDG_RUNTIME_DIR='" + file("").string() + "' WAYLAND_DISPLAY=wayland-77", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult result = run(c.arguments, c.environment);
        EXPECT_EQ(result.exitStatus, 3) << result.err;
        EXPECT_EQ(result.err.rfind("tessalvorkantion: no window can be opened", 0), 0u)
            << result.err;
        EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    }
}

// The first beep opens the sound device. SDL's default sound drivers on a
// machine without a sound card (as this test's machine may be) must not
// write their complaints to the program's standard error.
TEST_F(ProgramProcess, ABeepLeavesStandardErrorToTheProgram) {
    // F1 in the menu's line entry beeps; Ende closes the window.
    const std::string keys = writeKeys("x<F1>3<Enter>").string();
    const ProcessResult result = run("--frame-ms 0 --keys '" + keys + "'",
                                     "timeout 20 env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace tessal::testing
