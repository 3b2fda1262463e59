// How the real program ends when its surroundings are hostile: standard
// streams closed at the start, signals at any moment from the very start on
// (while the window opens too), signals that no handler of its own catches,
// and SIGKILL. Whatever ends it leaves no half-written file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/png_reader.h"
#include "support/program_process.h"
#include "support/program_start.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

class StopsAndStreams : public ProgramProcess {
protected:
    // The child's wait status, waiting at most ten seconds (then it is killed).
    static int waitBounded(pid_t child) {
        int status = 0;
        for (int tick = 0; tick < 1000; ++tick) {
            if (::waitpid(child, &status, WNOHANG) == child) {
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return status;
    }

    // Waits (at most five seconds) until the child catches SIGINT: its
    // first step. Before it the process is still being loaded.
    static void waitUntilItCatchesSignals(pid_t child) {
        const std::string statusFile = "/proc/" + std::to_string(child) + "/status";
        for (int tick = 0; tick < 5000; ++tick) {
            const std::string status = readFile(statusFile);
            const std::size_t at = status.find("SigCgt:");
            if (at != std::string::npos &&
                (std::stoull(status.substr(at + 7), nullptr, 16) & (1ull << (SIGINT - 1))) != 0) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    bool isWholePng(const fs::path& path) const {
        Framebuffer shown;
        PngFacts facts;
        return readPngScreenshot(path.string(), shown, facts);
    }
};

// A closed stream's number would go to the first file the program opens:
// its messages would end up in the picture.
TEST_F(StopsAndStreams, AStandardStreamClosedAtTheStartTakesNoFile) {
    const std::string keys = writeKeys("x2<Enter><Ctrl+C>").string();
    for (const char* closed : {"<&-", ">&-", "2>&-", "<&- >&- 2>&-"}) {
        SCOPED_TRACE(closed);
        fs::remove(file("broken.png"));
        const std::string command = std::string("'") + TESSAL_PROGRAM + "' --headless --keys '" +
                                    keys + "' --screenshot '" + file("broken.png").string() + "' " +
                                    closed;
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
        EXPECT_TRUE(isWholePng(file("broken.png")));
    }
}

// From the first step to the last, in a headless run and while a window
// (SDL's dummy driver) opens: each stop signal ends the run with its own
// status, never 0 and never by the signal itself, and the screenshot is
// whole or absent. The delays step through the start from the moment the
// program runs its first step.
TEST_F(StopsAndStreams, EveryStopSignalFromTheStartOnEndsWithItsStatus) {
    const std::string keys = writeKeys("x1<Enter>1<Enter>ab<wait 61>m").string();
    const struct {
        int signal;
        int status;
    } stops[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    int tries = 0;
    for (const bool inWindow : {false, true}) {
        for (int delay = 0; delay <= 60; delay += 4, ++tries) {
            const auto& stop = stops[tries % std::size(stops)];
            SCOPED_TRACE((inWindow ? "window, " : "headless, ") + std::to_string(delay) +
                         " ms, signal " + std::to_string(stop.signal));
            fs::remove(file("stopped.png"));
            std::vector<std::string> arguments = {
                "--frame-ms", "20", "--keys", keys, "--screenshot", file("stopped.png").string()};
            if (!inWindow) {
                arguments.insert(arguments.begin(), "--headless");
            }
            const pid_t child = startProgram(arguments, "/dev/null", true);
            ASSERT_GT(child, 0);
            waitUntilItCatchesSignals(child);
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            ::kill(child, stop.signal);
            const int status = waitBounded(child);
            ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
            EXPECT_EQ(WEXITSTATUS(status), stop.status);
            EXPECT_TRUE(!fs::exists(file("stopped.png")) || isWholePng(file("stopped.png")));
            EXPECT_EQ(otherFiles({"keys.txt", "stopped.png"}), std::vector<std::string>{});
        }
    }
}

// Tight limits of memory and stack: a legal script that does not fit in
// memory is one line and status 1, and a small stack still runs the
// largest pictures with the panel. (Under the address sanitizer, whose
// shadow memory needs terabytes of address space, a memory limit means
// nothing.)
TEST_F(StopsAndStreams, TightMemoryAndStackLimitsEndInOrder) {
    std::ofstream(file("big.keys"), std::ios::binary) << std::string(16 * 1024 * 1024, 'a');
    writeKeys("x1<Enter>1<Enter>ab<wait 61>m");
    const struct {
        const char* limit;
        const char* keys;
        int status;
        const char* err;
        std::vector<std::string> files;
    } cases[] = {
        {"ulimit -v 30000;", "big.keys", 1, "tessalvorkantion: out of memory\n", {}},
        {"ulimit -s 256;", "keys.txt", 0, "", {"s.png", "s.gif"}},
    };
#if defined(__SANITIZE_ADDRESS__)
    const std::size_t tried = 1;
#else
    const std::size_t tried = 0;
#endif
    for (std::size_t at = tried; at < std::size(cases); ++at) {
        const auto& limited = cases[at];
        SCOPED_TRACE(limited.limit);
        const ProcessResult result =
            run(std::string("--headless --keys '") + file(limited.keys).string() +
                    "' --explain --picture-scale 16 --screenshot '" + file("s.png").string() +
                    "' --record '" + file("s.gif").string() + "'",
                limited.limit);
        EXPECT_EQ(result.exitStatus, limited.status);
        EXPECT_EQ(result.err, limited.err);
        std::vector<std::string> expected = limited.files;
        std::vector<std::string> written = otherFiles({"big.keys", "keys.txt", "out", "err"});
        std::sort(expected.begin(), expected.end());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, expected);
        fs::remove(file("s.png"));
        fs::remove(file("s.gif"));
    }
}

// Signals the program does not stop at, and SIGKILL, which nothing can
// catch: a pipe's end (ignored, so that a write fails with its reason
// instead), and the ones that end it at once. No name is left beside the
// outputs, whatever ends it.
TEST_F(StopsAndStreams, NoOtherSignalLeavesAHalfWrittenFile) {
    const std::string keys = writeKeys("x1<Enter>1<Enter>ab<wait 61>m").string();
    const struct {
        int signal;
        bool ends;
    } cases[] = {
        {SIGPIPE, false}, {SIGQUIT, true}, {SIGUSR1, true}, {SIGALRM, true}, {SIGKILL, true}};
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.signal);
        fs::remove(file("s.png"));
        fs::remove(file("s.gif"));
        const pid_t child =
            startProgram({"--headless", "--frame-ms", "20", "--keys", keys, "--screenshot",
                          file("s.png").string(), "--record", file("s.gif").string()},
                         "/dev/null", true);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(child, sent.signal);
        const int status = waitBounded(child);
        if (sent.ends) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sent.signal);
            EXPECT_EQ(otherFiles({"keys.txt"}), std::vector<std::string>{});
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_TRUE(isWholePng(file("s.png")));
            EXPECT_EQ(otherFiles({"keys.txt", "s.png", "s.gif"}), std::vector<std::string>{});
        }
    }
}

// Where the system cannot make an unnamed file (here: no /proc, in a mount
// namespace of its own), the file has a name while it is written; a signal
// that ends the program removes it.
TEST_F(StopsAndStreams, ANamedPartialFileIsRemovedByASignalThatEndsTheProgram) {
    if (std::system("unshare -rm true 2>/dev/null") != 0) {
        GTEST_SKIP() << "no mount namespace to hide /proc in";
    }
    writeKeys("x1<Enter>1<Enter>ab<wait 61>m");
    for (const char* signal : {"USR1", "QUIT", "TERM"}) {
        SCOPED_TRACE(signal);
        const std::string command =
            "cd '" + file("").string() +
            "' && timeout -s KILL 20 unshare -rm bash -c 'mount -t tmpfs none /proc && { \"$0\" "
            "--headless --frame-ms 20 --keys keys.txt --record s.gif & sleep 0.5; ls -A "
            ">during; kill -" +
            signal + " $!; wait $!; ls -A >after; }' '" + TESSAL_PROGRAM + "' 2>/dev/null";
        ASSERT_NE(std::system(command.c_str()), -1);
        EXPECT_NE(readFile(file("during")).find(".s.gif.part"), std::string::npos)
            << "written without a name: " << readFile(file("during"));
        const std::string after = readFile(file("after"));
        EXPECT_EQ(after.find(".part"), std::string::npos) << after;
        fs::remove(file("s.gif"));
    }
}

}  // namespace
}  // namespace tessal::testing
