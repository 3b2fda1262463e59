// Hundreds of passes through both menus, every body, the views and the
// sweep in one run: the last pass must look like the first, and the real
// program's memory must not grow with the number of passes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/run_on_backend.h"
#include "keys/key_script.h"
#include "support/screen_text.h"

extern char** environ;

namespace tessal::soak {
namespace {

namespace fs = std::filesystem;
using testing::runKeys;

// A small body typed in, after a count the entry refuses.
constexpr const char* typedBody =
    "2<Enter>"
    "21<Enter>4<Enter>5<Enter>"
    "1<Enter>0<Enter>0<Enter>"
    "0<Enter>1<Enter>0<Enter>"
    "0<Enter>0<Enter>1<Enter>"
    "0<Enter>0<Enter>0<Enter>"
    "1<Enter>2<Enter>2<Enter>3<Enter>3<Enter>1<Enter>4<Enter>1<Enter>4<Enter>2<Enter>"
    "30<Enter>";

// One pass: the three built-in bodies (the second with a halt), the typed
// body, and the body menu's way back, each sweep to its end.
std::string onePass() {
    return std::string("1<Enter>1<Enter>ab<wait 61>m\n") +
           "1<Enter>2<Enter>ab<wait 12>hw<wait 61>m\n" + "1<Enter>3<Enter>ab<wait 61>m\n" +
           typedBody + "ab<wait 61>m\n" + "1<Enter>0<Enter>4<Enter>\n";
}

std::string passes(int count) {
    std::string keys;
    for (int pass = 0; pass < count; ++pass) {
        keys += onePass();
    }
    return keys;
}

int differingPixels(const Framebuffer& first, const Framebuffer& second) {
    int count = 0;
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            count += first.at(column, row) != second.at(column, row) ? 1 : 0;
        }
    }
    return count;
}

TEST(LongRun, FiveHundredPassesEndOnTheSamePictureAsOne) {
    // Both runs end on the typed body's finished sweep, waiting for "m".
    const std::string ending = std::string(typedBody) + "ab<wait 61>";
    const RunResult once = runKeys(std::string("x").append(passes(1)).append(ending));
    const RunResult often = runKeys(std::string("x").append(passes(500)).append(ending));
    ASSERT_EQ(once.exitStatus, 0);
    ASSERT_EQ(often.exitStatus, 0);
    EXPECT_EQ(testing::textRow(once.finalPicture, 25), "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
    EXPECT_GT(testing::countPixels(once.finalPicture, 160, 100, 319, 199, 2), 50);
    EXPECT_EQ(differingPixels(once.finalPicture, often.finalPicture), 0);
}

// Peak resident memory of one headless run of the real program, in KiB.
long peakResidentKibibytes(const fs::path& keys) {
    const std::string program = TESSAL_PROGRAM;
    const std::string keysPath = keys.string();
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--headless"),
                         const_cast<char*>("--keys"), const_cast<char*>(keysPath.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        ADD_FAILURE() << "wait4: " << std::strerror(errno);
        return -1;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return usage.ru_maxrss;
}

TEST(LongRun, MemoryStaysFlatOverFiveHundredPasses) {
    // Both scripts hold the same keys, so reading them costs the same: the
    // short run chooses "Ende" after one pass and leaves the rest unread.
    const fs::path directory =
        fs::temp_directory_path() / ("tessal-long-run-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    const fs::path once = directory / "once.keys";
    const fs::path often = directory / "often.keys";
    std::ofstream(once) << "x" << passes(1) << "3<Enter>\n" << passes(499);
    std::ofstream(often) << "x" << passes(500) << "3<Enter>\n";

    // The least of three runs each: a run's peak wanders by a few pages.
    long onceKibibytes = peakResidentKibibytes(once);
    long oftenKibibytes = peakResidentKibibytes(often);
    for (int run = 0; run < 2; ++run) {
        onceKibibytes = std::min(onceKibibytes, peakResidentKibibytes(once));
        oftenKibibytes = std::min(oftenKibibytes, peakResidentKibibytes(often));
    }
    fs::remove_all(directory);
    std::printf("peak resident memory: 1 pass %ld KiB, 500 passes %ld KiB\n", onceKibibytes,
                oftenKibibytes);
    ASSERT_GT(onceKibibytes, 0);
    EXPECT_LE(oftenKibibytes, onceKibibytes + 256);
}

}  // namespace
}  // namespace tessal::soak
