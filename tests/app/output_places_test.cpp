// Where the program's outputs may go besides a new file in a plain folder:
// pipes with and without a reader, standard output, devices named twice,
// links, the longest names and paths, files with their own permissions, a
// shared folder, a disk that fills up. Each run is bounded in time by the
// shell: a run that hangs fails instead of hanging the test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_process.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

// The sweep at picture scale 8 makes a recording of several hundred KB,
// far more than a pipe holds.
constexpr const char* sweepKeys = "x1<Enter>1<Enter>ab<wait 61>m";

class OutputPlaces : public ProgramProcess {
protected:
    // A shell command line, its status; 124 and more when the time ran out.
    int shell(const std::string& command) const {
        const std::string bounded =
            "cd '" + file("").string() + "' && timeout -s KILL 30 bash -c '" + command + "'";
        const int status = std::system(bounded.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string program() const { return TESSAL_PROGRAM; }

    bool isWholePng(const fs::path& path) const {
        IndexedImage image;
        PngFacts facts;
        return readIndexedPng(path.string(), image, facts);
    }
};

TEST_F(OutputPlaces, APipeWithoutAReaderIsRefusedAtOnceAndOneWhoseReaderWentIsAnError) {
    writeKeys(sweepKeys);
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0644), 0);
    const struct {
        std::string command;
        int status;
        const char* says;
    } cases[] = {
        {"\"$0\" --headless --keys keys.txt --screenshot pipe 2>err", 2,
         "cannot write the screenshot pipe: no program reads from this pipe"},
        {"\"$0\" --headless --keys keys.txt --record pipe 2>err", 2,
         "cannot write the recording pipe: no program reads from this pipe"},
        // The reader takes 100 bytes and goes: the program's next write fails.
        {"\"$0\" --headless --keys keys.txt --picture-scale 8 --record /dev/stdout 2>err | "
         "head -c 100 >/dev/null; exit ${PIPESTATUS[0]}",
         1, "cannot write the recording /dev/stdout: Broken pipe"},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.command);
        EXPECT_EQ(shell(run.command + "' '" + program()), run.status);
        const std::string err = readFile(file("err"));
        EXPECT_EQ(err, std::string("tessalvorkantion: ") + run.says + "\n");
    }
}

// A reader that holds the pipe open and takes nothing: the program's write
// waits, and a stop signal still ends it with the signal's status.
TEST_F(OutputPlaces, AStopSignalEndsAWriteThatWaitsOnAFullPipe) {
    writeKeys(sweepKeys);
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0644), 0);
    for (const auto& [signal, status] : {std::pair{"INT", 130}, {"TERM", 143}, {"HUP", 129}}) {
        SCOPED_TRACE(signal);
        const std::string command =
            std::string(
                "sleep 20 <pipe & reader=$!; sleep 0.2; "
                "env --default-signal \"$0\" --headless --keys keys.txt "
                "--picture-scale 8 --record pipe 2>err & sleep 1.5; kill -") +
            signal + " $!; wait $!; status=$?; kill $reader; exit $status";
        EXPECT_EQ(shell(command + "' '" + program()), status);
        EXPECT_NE(readFile(file("err")).find("stopped by a signal"), std::string::npos)
            << readFile(file("err"));
    }
}

TEST_F(OutputPlaces, ADeviceMayBeNamedTwiceAndALinkLeadsWhereItPoints) {
    writeKeys("x1<Enter>1<Enter>");
    EXPECT_EQ(shell("\"$0\" --headless --keys keys.txt --screenshot /dev/null --record "
                    "/dev/null' '" +
                    program()),
              0);
    fs::create_symlink("drawn.png", file("link.png"));
    fs::create_directories(file("pictures"));
    fs::create_symlink("pictures/old.png", file("old-link.png"));
    std::ofstream(file("pictures/old.png")) << "the old picture";
    ASSERT_EQ(shell("\"$0\" --headless --keys keys.txt --screenshot link.png --record "
                    "old-link.png' '" +
                    program()),
              0);
    EXPECT_TRUE(fs::is_symlink(file("link.png"))) << "the link was replaced";
    EXPECT_TRUE(isWholePng(file("drawn.png")));
    EXPECT_TRUE(fs::is_symlink(file("old-link.png"))) << "the link was replaced";
    std::vector<GifFrame> frames;
    bool loops = false;
    EXPECT_TRUE(readGif(file("pictures/old.png").string(), frames, loops));
}

TEST_F(OutputPlaces, TheLongestNamesAndPathsAreWritten) {
    writeKeys("x1<Enter>1<Enter>");
    // A path of about 4000 bytes, relative to the test's folder, in folders
    // of 200 bytes each: as long as the system lets `touch` make one.
    std::string deep;
    for (int level = 0; level < 19; ++level) {
        deep += std::string(200, static_cast<char>('a' + level)) + "/";
    }
    fs::create_directories(file(deep));
    for (const std::string& name :
         {std::string(255, 'n'), std::string(250, 'm') + ".png", deep + std::string(80, 'd')}) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(shell("\"$0\" --headless --keys keys.txt --screenshot \"$1\"' '" + program() +
                        "' '" + name),
                  0);
        EXPECT_TRUE(isWholePng(file(name)));
        EXPECT_TRUE(isWholePng(file(name))) << "written again over itself";
    }
}

TEST_F(OutputPlaces, AReplacedFileKeepsItsPermissions) {
    writeKeys("x1<Enter>1<Enter>");
    // The mode before, the mode after: set-user-ID and the like are not kept.
    const std::pair<fs::perms, fs::perms> cases[] = {
        {fs::perms(0600), fs::perms(0600)},
        {fs::perms(0640), fs::perms(0640)},
        {fs::perms(0755), fs::perms(0755)},
        {fs::perms(04755), fs::perms(0755)},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(static_cast<int>(before));
        std::ofstream(file("kept.png")) << "before";
        fs::permissions(file("kept.png"), before);
        ASSERT_EQ(shell("\"$0\" --headless --keys keys.txt --screenshot kept.png' '" + program()),
                  0);
        EXPECT_TRUE(isWholePng(file("kept.png")));
        EXPECT_EQ(fs::status(file("kept.png")).permissions(), after);
    }
}

// In a folder such as /tmp only a file's owner may replace it: another
// user's file is refused before the run, not after it. Needs root to be
// two users.
TEST_F(OutputPlaces, AnotherUsersFileInASharedFolderIsRefusedBeforeTheRun) {
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0) {
        GTEST_SKIP() << "needs root and setpriv to run as another user";
    }
    writeKeys("x1<Enter>1<Enter>");
    fs::create_directories(file("shared"));
    fs::permissions(file(""), fs::perms::all);
    fs::permissions(file("shared"), fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(file("keys.txt"), fs::perms(0644));
    std::ofstream(file("shared/root.png")) << "root's picture";
    fs::permissions(file("shared/root.png"), fs::perms(0666));
    const int status = shell(
        "setpriv --reuid=nobody --regid=nogroup --clear-groups \"$0\" --headless --keys "
        "keys.txt --screenshot shared/root.png 2>err' '" +
        program());
    EXPECT_EQ(status, 2);
    EXPECT_NE(readFile(file("err"))
                  .find("cannot write the screenshot shared/root.png: another "
                        "user's file in a shared folder"),
              std::string::npos)
        << readFile(file("err"));
    EXPECT_EQ(readFile(file("shared/root.png")), "root's picture");
}

// A small disk of its own (a tmpfs in a mount namespace): the recording
// fills it and fails, and the screenshot still finds the room it needs.
TEST_F(OutputPlaces, AFullDiskFailsOneOutputAndLeavesRoomForTheOther) {
    if (std::system("unshare -rm true 2>/dev/null") != 0) {
        GTEST_SKIP() << "no mount namespace to make a small disk in";
    }
    writeKeys(sweepKeys);
    fs::create_directories(file("disk"));
    fs::create_directories(file("seen"));
    const int status = shell(
        "unshare -rm bash -c \"mount -t tmpfs -o size=96k none disk && \\\"$0\\\" --headless "
        "--keys keys.txt --picture-scale 8 --record disk/sweep.gif --screenshot disk/last.png "
        "2>err; status=\\$?; ls -A disk >seen/names; cp disk/last.png seen/ 2>/dev/null; exit "
        "\\$status\"' '" +
        program());
    EXPECT_EQ(status, 1);
    EXPECT_EQ(readFile(file("err")),
              "tessalvorkantion: cannot write the recording disk/sweep.gif: No space left on "
              "device\n");
    EXPECT_EQ(readFile(file("seen/names")), "last.png\n");
    EXPECT_TRUE(isWholePng(file("seen/last.png")));
}

}  // namespace
}  // namespace tessal::testing
