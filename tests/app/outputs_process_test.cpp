// The real program's outputs and ends: paths checked before the run, files
// whole or absent (a failure leaves what was there), SIGINT and SIGTERM ending
// a run with complete files and their own status, and the usual forms of the
// command line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_process.h"
#include "support/program_start.h"
#include "support/screen_text.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

// Starts the real program with a key script and checks what it leaves behind: its exit status,
// what it prints, and the files in the test's folder. Most tests use run(), which gives back the
// status and both output streams once the program has ended. The two signal tests need a live
// process, so they take a process id from startProgram, send signals to it and collect it with
// waitpid. otherFiles is given the names that may be there, so an empty list from it means that no
// stray file was left.
class ProgramOutputs : public ProgramProcess {
protected:
    void writeText(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before a program is started on it.
        std::ofstream(file(name), std::ios::binary) << text;
    }
};

TEST_F(ProgramOutputs, OutputPathsAreCheckedBeforeTheRunStarts) {
    writeText("keys.txt", "x1<Enter>1<Enter>");
    writeText("old.png", "what was there");
    fs::create_directories(file("a folder"));
    const std::string keys = file("keys.txt").string();
    const std::string old = file("old.png").string();
    // The last five rows reach one file by two routes: the same path twice, "./", a detour through
    // "a folder/..", and the key script named as an output. new.png does not exist yet, so the
    // clash has to be found from the paths and not from a file behind them.
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"--keys ''", "--keys needs a file name"},
        {"--keys=", "--keys needs a file name"},
        {"--screenshot ''", "--screenshot needs a file name"},
        {"--record ''", "--record needs a file name"},
        {"--keys '" + keys + "' --screenshot '" + file("none/a.png").string() + "'",
         "No such file or directory"},
        {"--keys '" + keys + "' --record '" + file("none/a.gif").string() + "'",
         "No such file or directory"},
        {"--keys '" + keys + "' --screenshot '" + file("a folder").string() + "'",
         "Is a directory"},
        {"--keys '" + keys + "' --screenshot '" + old + "' --record '" + old + "'",
         "name the same file"},
        {"--keys '" + keys + "' --screenshot '" + old + "' --record '" +
             file("./old.png").string() + "'",
         "name the same file"},
        {"--keys '" + keys + "' --screenshot '" + file("new.png").string() + "' --record '" +
             file("a folder/../new.png").string() + "'",
         "name the same file"},
        {"--keys '" + keys + "' --screenshot '" + keys + "'", "name the same file"},
        {"--keys '" + keys + "' --record '" + keys + "'", "name the same file"},
    };
    for (const auto& refused : cases) {
        const ProcessResult result = run("--headless " + refused.arguments);
        EXPECT_EQ(result.exitStatus, 2) << refused.arguments;
        // Only the first line has to hold the reason. Without a line break, find gives npos and
        // substr takes the whole text.
        const std::string firstLine = result.err.substr(0, result.err.find('\n'));
        EXPECT_NE(firstLine.find(refused.says), std::string::npos) << result.err;
        // Status 2 alone would not show that the refusal came before any writing; the untouched
        // contents and the empty list of other files do.
        EXPECT_EQ(readFile(old), "what was there") << refused.arguments;
        EXPECT_EQ(readFile(keys), "x1<Enter>1<Enter>") << refused.arguments;
        EXPECT_EQ(otherFiles({"keys.txt", "old.png", "a folder", "out", "err"}),
                  std::vector<std::string>{})
            << refused.arguments;
    }
}

TEST_F(ProgramOutputs, NamesOutsideAsciiAreWrittenAsGiven) {
    const std::string keys = writeKeys("x1<Enter>1<Enter>").string();
    const std::string picture = file("Übung 1 – Würfel.png").string();
    const std::string animation = file("Ansicht ä.gif").string();
    const ProcessResult result = run("--headless --keys '" + keys + "' --screenshot '" + picture +
                                     "' --record '" + animation + "'");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    Framebuffer shown;
    PngFacts facts;
    // The readers open the same byte strings that went on the command line, so a name re-encoded
    // on the way would not be found here.
    EXPECT_TRUE(readPngScreenshot(picture, shown, facts));
    std::vector<GifFrame> frames;
    bool loops = false;
    EXPECT_TRUE(readGif(animation, frames, loops));
}

// Beyond a file-size limit the write fails with its reason; the paths keep
// what they held, and nothing half-written stays beside them.
TEST_F(ProgramOutputs, AFileSizeLimitLeavesThePathsAsTheyWere) {
    // These short texts are no valid pictures and fit under the limit, so even a partly written
    // replacement would show in the comparisons below.
    writeText("old.gif", "the old recording");
    writeText("old.png", "the old picture");
    const std::string keys = writeKeys("x1<Enter>1<Enter>ab<wait 61>m").string();
    // 1 KiB: less than either file, more than the program needs otherwise.
    const ProcessResult result =
        run("--headless --keys '" + keys + "' --record '" + file("old.gif").string() +
                "' --screenshot '" + file("old.png").string() + "' --picture-scale 4",
            "ulimit -f 1;");
    // Writing past the limit also raises SIGXFSZ, which by default kills the process. An exit
    // status of 1 with a message therefore needs the program to outlive that signal and report the
    // failed write.
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    EXPECT_NE(result.err.find("cannot write the recording"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("File too large"), std::string::npos) << result.err;
    EXPECT_EQ(readFile(file("old.gif")), "the old recording");
    EXPECT_EQ(readFile(file("old.png")), "the old picture");
    EXPECT_EQ(otherFiles({"keys.txt", "old.gif", "old.png", "out", "err"}),
              std::vector<std::string>{});
}

// A device that takes no bytes: the error gives the system's reason.
TEST_F(ProgramOutputs, AFullDeviceIsNamedWithItsReason) {
    const std::string keys = writeKeys("x1<Enter>1<Enter>").string();
    // One output at a time, so the error can come only from the option under test.
    for (const char* option : {"--screenshot", "--record"}) {
        const ProcessResult result =
            run("--headless --keys '" + keys + "' " + option + " /dev/full");
        EXPECT_EQ(result.exitStatus, 1) << option;
        EXPECT_NE(result.err.find("/dev/full: No space left on device"), std::string::npos)
            << result.err;
        // The first line break must be the last character, which makes it exactly one line. Empty
        // text would pass as well, since both sides are then npos; the check before this one rules
        // that out.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    }
}

TEST_F(ProgramOutputs, SigintSigtermAndSighupEndAHeadlessRunWithCompleteFiles) {
    // The sweep paced at 50 ms a frame takes three seconds; the signal comes
    // in its middle.
    const std::string keys = writeKeys("x1<Enter>1<Enter>ab<wait 61>m").string();
    // Each status is 128 plus the signal's number, as shells report it: SIGINT is 2 and gives 130,
    // SIGTERM 15 gives 143, SIGHUP 1 gives 129.
    const struct {
        int signal;
        int status;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
    for (const auto& stop : cases) {
        SCOPED_TRACE(stop.status);
        const fs::path picture = file("stopped.png");
        const fs::path animation = file("stopped.gif");
        // Files from the round before would be whole too, and could pass for this round's output.
        fs::remove(picture);
        fs::remove(animation);
        const pid_t child =
            startProgram({"--headless", "--frame-ms", "50", "--keys", keys, "--screenshot",
                          picture.string(), "--record", animation.string()},
                         file("err"));
        ASSERT_GT(child, 0);
        // 1200 ms at 50 ms a frame is at most about 24 frames, fewer after start-up, so the
        // script's wait of 61 is still under way when the signal arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        ASSERT_EQ(::kill(child, stop.signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // True only if the program caught the signal and then exited by itself; the signal's
        // default action would make WIFEXITED false, and WEXITSTATUS would mean nothing.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), stop.status);
        EXPECT_EQ(readFile(file("err")), "");

        Framebuffer shown;
        PngFacts facts;
        ASSERT_TRUE(readPngScreenshot(picture.string(), shown, facts));
        // A whole file could still show an earlier menu. This label places the stop in the sweep.
        EXPECT_EQ(textRow(shown, 25).substr(0, 12), "Norm.Axonom.") << "not the sweep's screen";
        std::vector<GifFrame> frames;
        bool loops = false;
        ASSERT_TRUE(readGif(animation.string(), frames, loops)) << "the recording is not whole";
        EXPECT_GT(frames.size(), 5u);
        // Both outputs must end on the same screen: the recording's last frame equals the
        // screenshot byte for byte.
        EXPECT_EQ(std::memcmp(frames.back().picture.pixels, shown.pixels, sizeof shown.pixels), 0);
        EXPECT_EQ(otherFiles({"keys.txt", "stopped.png", "stopped.gif", "err", "out"}),
                  std::vector<std::string>{});
    }
}

// A shell starts a background job with SIGINT ignored so that the terminal's
// Ctrl+C leaves it running: the program keeps it so, and SIGTERM still ends it.
TEST_F(ProgramOutputs, AnInterruptIgnoredAtTheStartStaysIgnored) {
    const std::string keys = writeKeys("x1<Enter>1<Enter>ab<wait 61>m").string();
    // An ignored signal stays ignored in a newly started program, while a caught one goes back to
    // its default. So the test ignores SIGINT just around the start, and restores its own setting
    // before the first assertion can leave the test.
    const auto before = ::signal(SIGINT, SIG_IGN);
    const pid_t child = startProgram(
        {"--headless", "--frame-ms", "50", "--keys", keys, "--screenshot", file("s.png").string()},
        file("err"));
    ::signal(SIGINT, before);
    ASSERT_GT(child, 0);
    // Time for the program to set up its signal handling; a SIGINT sent earlier would not test
    // what that set-up does.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_EQ(::kill(child, SIGINT), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its process id once it has
    // ended. The 400 ms before it give a wrongly obeyed SIGINT time to take effect.
    EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "SIGINT ended the run";
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 143);
}

TEST_F(ProgramOutputs, ShortAndEqualsFormsOfTheOptions) {
    const std::string keys = writeKeys("x1<Enter>1<Enter>").string();
    const ProcessResult spaced = run("--headless --keys '" + keys + "' --screenshot '" +
                                     file("spaced.png").string() + "' --aspect 4:3");
    const ProcessResult joined = run("--headless --keys='" + keys + "' --screenshot='" +
                                     file("joined.png").string() + "' --aspect=4:3");
    ASSERT_EQ(spaced.exitStatus, 0) << spaced.err;
    ASSERT_EQ(joined.exitStatus, 0) << joined.err;
    // The same script and aspect must give the same bytes, so equal files show that both spellings
    // were read alike.
    EXPECT_EQ(readFile(file("spaced.png")), readFile(file("joined.png")));

    const ProcessResult help = run("-h");
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.out, run("--help").out);

    // The rows cover a value given to an option that takes none, an empty or non-numeric value,
    // and unknown options, which are quoted back with whatever follows the equals sign.
    const struct {
        const char* arguments;
        const char* says;
    } refused[] = {
        {"--headless=yes", "--headless takes no value"},
        {"--help=1", "--help takes no value"},
        {"--scale=", "bad value for --scale"},
        {"--frame-ms=x", "bad value for --frame-ms"},
        {"--colour=blue", "unknown option: --colour=blue"},
        {"-x", "unknown option: -x"},
    };
    for (const auto& bad : refused) {
        const ProcessResult result = run(bad.arguments);
        EXPECT_EQ(result.exitStatus, 2) << bad.arguments;
        EXPECT_NE(result.err.substr(0, result.err.find('\n')).find(bad.says), std::string::npos)
            << result.err;
    }
}

}  // namespace
}  // namespace tessal::testing
