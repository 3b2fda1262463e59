// The real binary as scripts and CI use it: options, key scripts from a file
// or standard input, exit statuses, messages, and the screenshot file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/png_reader.h"
#include "support/screen_text.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

struct ProcessResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ProgramProcess : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() /
                     ("tessal-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path file(const std::string& name) const { return directory_ / name; }

    fs::path writeKeys(const std::string& keys) const {
        std::ofstream(file("keys.txt"), std::ios::binary) << keys;
        return file("keys.txt");
    }

    ProcessResult run(const std::string& arguments, const std::string& environment = "") const {
        const std::string command = environment + " '" TESSAL_PROGRAM "' " + arguments + " >'" +
                                    file("out").string() + "' 2>'" + file("err").string() +
                                    "' </dev/null";
        const int status = std::system(command.c_str());
        ProcessResult result;
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = readFile(file("out"));
        result.err = readFile(file("err"));
        return result;
    }

    ProcessResult runHeadlessKeys(const std::string& keys, const std::string& screenshot) const {
        return run("--headless --keys '" + writeKeys(keys).string() + "' --screenshot '" +
                   file(screenshot).string() + "'");
    }

private:
    fs::path directory_;
};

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
        {"--colour", "--colour"},        {"--scale 0", "--scale"},      {"--scale x", "--scale"},
        {"--frame-ms -5", "--frame-ms"}, {"--aspect 16:9", "--aspect"}, {"--keys", "--keys"},
    };
    for (const auto& bad : cases) {
        const ProcessResult result = run(std::string("--headless ") + bad.arguments);
        EXPECT_EQ(result.exitStatus, 2) << bad.arguments;
        const std::string firstLine = result.err.substr(0, result.err.find('\n'));
        EXPECT_NE(firstLine.find(bad.named), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage:"), std::string::npos) << bad.arguments;
    }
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
        EXPECT_EQ(result.err, "*Break*\n");
        Framebuffer picture;
        PngFacts facts;
        ASSERT_TRUE(readPngScreenshot(file("break.png").string(), picture, facts));
        EXPECT_EQ(textRow(picture, 18), "Auswahl? 12");
        EXPECT_EQ(textRow(picture, 19), "*Break*");
    }
}

TEST_F(ProgramProcess, KeysFromStandardInput) {
    const std::string keys = writeKeys("x1<Enter>4<Enter>3<Enter>").string();
    const ProcessResult result = run("--headless --keys - --screenshot '" +
                                     file("stdin.png").string() + "' <'" + keys + "'");
    EXPECT_EQ(result.exitStatus, 0) << result.err;
}

TEST_F(ProgramProcess, NoDisplayMeansStatusThreeAndAPointerToHeadless) {
    const ProcessResult result = run("", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
}

}  // namespace
}  // namespace tessal::testing
