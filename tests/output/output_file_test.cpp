// An output file takes the place of its path only when complete: until then
// (and when never completed) the path holds what it held. A link is followed
// to the file it names; a device is written as it is, never replaced.
#include "output/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tessal {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder, named after the process id and removed with all it holds
// afterwards, in which files are written through OutputFile and then looked at on disk. A test
// judges by what a path holds and by how many entries the folder has, since a leftover working
// file would raise that count. Writing goes open, write, commit; an OutputFile destroyed without a
// commit must leave the folder as it was.
class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tessal-output-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const char* name) const { return (folder_ / name).string(); }
    // A file that cannot be opened gives an empty string, just like an empty file, so absence
    // needs a check of its own.
    static std::string contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void put(const std::string& path, const char* text) {
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::size_t filesInFolder() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) {
            ++count;
        }
        return count;
    }

    fs::path folder_;
};

TEST_F(OutputFileTest, ThePathHoldsTheOldFileUntilTheNewOneIsComplete) {
    put(path("picture.png"), "old");
    {
        OutputFile output;
        ASSERT_TRUE(output.open(path("picture.png")));
        ASSERT_TRUE(output.write("new", 3));
        // Without the flush, the old contents seen next could be due to bytes still waiting in a
        // buffer.
        ASSERT_TRUE(output.flush());
        EXPECT_EQ(contents(path("picture.png")), "old");
        ASSERT_TRUE(output.commit()) << output.failure();
    }
    EXPECT_EQ(contents(path("picture.png")), "new");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(OutputFileTest, AFileNeverCompletedLeavesNothingBehind) {
    put(path("kept.png"), "old");
    {
        // Neither file is committed, so the destructors at the end of the block must do the
        // cleaning up: once for a path that held a file, once for one that did not exist.
        OutputFile output;
        ASSERT_TRUE(output.open(path("kept.png")));
        output.write("half", 4);
        OutputFile fresh;
        ASSERT_TRUE(fresh.open(path("fresh.png")));
        fresh.write("half", 4);
    }
    EXPECT_EQ(contents(path("kept.png")), "old");
    EXPECT_FALSE(fs::exists(path("fresh.png")));
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(OutputFileTest, ALinkKeepsPointingAtTheFileItNames) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links and /dev are the POSIX file system's";
#endif
    put(path("target.png"), "old");
    // The link's target is relative and so is looked up from the link's own folder, not from the
    // working directory.
    fs::create_symlink("target.png", path("link.png"));
    OutputFile output;
    ASSERT_TRUE(output.open(path("link.png")));
    output.write("new", 3);
    ASSERT_TRUE(output.commit()) << output.failure();
    // Renaming a new file onto the link's path would have put a regular file in its place.
    EXPECT_TRUE(fs::is_symlink(path("link.png")));
    EXPECT_EQ(contents(path("target.png")), "new");
}

TEST_F(OutputFileTest, ADeviceIsWrittenAsItIsAndNeverReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links and /dev are the POSIX file system's";
#endif
    OutputFile output;
    ASSERT_TRUE(output.open("/dev/null")) << output.failure();
    EXPECT_TRUE(output.write("bytes", 5));
    ASSERT_TRUE(output.commit()) << output.failure();
    struct stat facts {};
    ASSERT_EQ(::stat("/dev/null", &facts), 0);
    // A replaced device would show up here as a regular file.
    EXPECT_TRUE(S_ISCHR(facts.st_mode));
}

TEST_F(OutputFileTest, TheSameFileUnderOtherNames) {
    put(path("a.png"), "");
#ifndef _WIN32
    fs::create_symlink("a.png", path("b.png"));
    EXPECT_TRUE(sameFile(path("a.png"), path("b.png")));
#endif
    // The folder has to exist for the file system to resolve "sub/..".
    fs::create_directories(folder_ / "sub");
    EXPECT_TRUE(sameFile(path("a.png"), (folder_ / "sub/../a.png").string()));
    // Neither name exists yet, so there is no file to compare and the paths themselves must
    // decide.
    EXPECT_TRUE(sameFile(path("new.png"), (folder_ / "sub/../new.png").string()));
    EXPECT_FALSE(sameFile(path("new.png"), path("a.png")));
    EXPECT_FALSE(sameFile(path("new.png"), (folder_ / "sub/new.png").string()));
}

}  // namespace
}  // namespace tessal
