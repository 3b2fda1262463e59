/*
 * Checks where the cache for Xlib's compose tables goes and how the program makes Xlib use it.
 * composeCacheFolder() works on given settings alone and answers with a folder, or with an empty
 * string where Xlib should be left as it is. useComposeCacheFolder() then makes that folder and
 * names it in XCOMPOSECACHE. As it changes the disk and the environment, its tests share a fixture
 * that clears the variable, provides an empty temporary folder and puts everything back. They are
 * left out on Windows.
 */
#include "backends/window/x11/x11_compose_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tessal {

namespace {

struct FolderCase {
    const char* what;
    // In the order of the rows below: the value of XCOMPOSECACHE, the cache home, the home,
    // whether ~/.compose-cache exists, and whether Xlib would keep a cache for this user.
    ComposeCacheSetting setting;
    std::string folder;
};

TEST(ComposeCacheFolder, IsTheProgramsOwnOnlyWhereXlibHasNoneAndWouldUseOne) {
    const FolderCase cases[] = {
        {"the cache home of the base directories",
         {nullptr, "/home/anna/.cache-elsewhere", "/home/anna", false, true},
         "/home/anna/.cache-elsewhere/tessalvorkantion/compose"},
        {"no cache home: the one under the home",
         {nullptr, nullptr, "/home/anna", false, true},
         "/home/anna/.cache/tessalvorkantion/compose"},
        {"an empty cache home counts as none",
         {nullptr, "", "/home/anna", false, true},
         "/home/anna/.cache/tessalvorkantion/compose"},
        {"a relative cache home is not used",
         {nullptr, "cache", "/home/anna", false, true},
         "/home/anna/.cache/tessalvorkantion/compose"},
        {"the user's own XCOMPOSECACHE stays",
         {"/home/anna/.cache/X11/xcompose", nullptr, "/home/anna", false, true},
         ""},
        {"an empty XCOMPOSECACHE counts as none",
         {"", nullptr, "/home/anna", false, true},
         "/home/anna/.cache/tessalvorkantion/compose"},
        {"Xlib's own ~/.compose-cache stays", {nullptr, nullptr, "/home/anna", true, true}, ""},
        {"root, for whom Xlib keeps no cache", {nullptr, nullptr, "/root", false, false}, ""},
        {"no home at all", {nullptr, nullptr, nullptr, false, true}, ""},
        {"a relative home", {nullptr, nullptr, "anna", false, true}, ""},
        {"a home Xlib would cut at its \"=\"", {nullptr, nullptr, "/home/a=b", false, true}, ""},
    };
    for (const FolderCase& c : cases) {
        EXPECT_EQ(composeCacheFolder(c.setting), c.folder) << c.what;
    }
}

#ifndef _WIN32

// Restores XCOMPOSECACHE as it was before the test.
class ComposeCacheVariable : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied, because the pointer from getenv may no longer hold once the
        // variable is changed. The flag keeps a variable set to nothing apart from one not set at
        // all.
        if (const char* value = std::getenv("XCOMPOSECACHE")) {
            before_ = value;
            hadValue_ = true;
        }
        ::unsetenv("XCOMPOSECACHE");
        // The process id keeps test runs at the same time apart, and removing the folder first
        // clears what a broken-off run with the same id left.
        root_ = std::filesystem::temp_directory_path() /
                ("tessal-compose-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directory(root_);
    }
    void TearDown() override {
        std::filesystem::remove_all(root_);
        if (hadValue_) {
            ::setenv("XCOMPOSECACHE", before_.c_str(), 1);
        } else {
            ::unsetenv("XCOMPOSECACHE");
        }
    }
    std::filesystem::path root_;

private:
    std::string before_;
    bool hadValue_ = false;
};

TEST_F(ComposeCacheVariable, MakesTheMissingFoldersPrivateAndNamesTheLast) {
    const std::filesystem::path folder = root_ / ".cache" / "tessalvorkantion" / "compose";
    ASSERT_TRUE(useComposeCacheFolder(folder.string()));
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    using std::filesystem::perms;
    // Only the three folders made by the call are checked, as root_ comes from the fixture and has
    // ordinary permissions.
    for (const std::filesystem::path& made :
         {root_ / ".cache", root_ / ".cache" / "tessalvorkantion", folder}) {
        EXPECT_EQ(std::filesystem::status(made).permissions() & perms::all, perms::owner_all)
            << made;
    }
    ASSERT_NE(std::getenv("XCOMPOSECACHE"), nullptr);
    EXPECT_EQ(std::getenv("XCOMPOSECACHE"), folder.string());
    // A second start finds everything in place.
    EXPECT_TRUE(useComposeCacheFolder(folder.string()));
}

TEST_F(ComposeCacheVariable, LeavesXlibAsItIsWhereNoFolderCanBeMade) {
    // A file where a folder on the way should be.
    const std::filesystem::path file = root_ / "cache";
    std::FILE* made = std::fopen(file.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    // Fails once with the file in the middle of the path and once with the file as the folder
    // itself. Neither may leave XCOMPOSECACHE pointing to a place that cannot be used.
    EXPECT_FALSE(useComposeCacheFolder((file / "tessalvorkantion" / "compose").string()));
    EXPECT_FALSE(useComposeCacheFolder(file.string()));
    EXPECT_EQ(std::getenv("XCOMPOSECACHE"), nullptr);
}

TEST_F(ComposeCacheVariable, KeepsAValueSetMeanwhile) {
    ::setenv("XCOMPOSECACHE", "/elsewhere", 1);
    // The call counts as a success although its own folder is not used: a value already present
    // wins.
    EXPECT_TRUE(useComposeCacheFolder((root_ / "compose").string()));
    EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), "/elsewhere");
}

#endif

}  // namespace

}  // namespace tessal
