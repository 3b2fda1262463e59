// The teachers' guide's worksheets are what the program makes now, and the
// guide shows each of them: for every NAME.options in
// docs/anleitung/arbeitsblatt/ (the options after --headless, read from the
// repository's top) the committed NAME.svg, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/program_runs.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

std::string wholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(GuideWorksheets, AreWhatTheProgramMakesNowAndTheGuideShowsThem) {
    const fs::path source = TESSAL_SOURCE;
    const std::string guide = wholeFile(source / "docs" / "anleitung.md");
    int checked = 0;
    for (const auto& entry :
         fs::directory_iterator(source / "docs" / "anleitung" / "arbeitsblatt")) {
        if (entry.path().extension() != ".options") {
            continue;
        }
        const fs::path committed = fs::path(entry.path()).replace_extension(".svg");
        SCOPED_TRACE(committed.string());
        std::string options = wholeFile(entry.path());
        options.erase(options.find_last_not_of("\r\n") + 1);
        const fs::path fresh = scratchFile(committed.filename().string());
        const std::string command = "cd '" + source.string() +
                                    "' && '" TESSAL_PROGRAM "' --headless " + options +
                                    " --worksheet '" + fresh.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string made = wholeFile(fresh);
        fs::remove(fresh);
        EXPECT_FALSE(made.empty());
        EXPECT_TRUE(wholeFile(committed) == made)
            << "differs from what the program makes; run scripts/make-pictures";
        EXPECT_NE(
            guide.find("<img src=\"anleitung/arbeitsblatt/" + committed.filename().string() + "\""),
            std::string::npos)
            << "docs/anleitung.md does not show it";
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

}  // namespace
}  // namespace tessal::testing
