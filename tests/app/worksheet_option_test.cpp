// The real program's --worksheet, --worksheet-blank and --print-colours:
// the sheet written at the end of the run, whole or absent, rendered by
// librsvg as image programs and office suites on Linux render it; the
// pictures' palette for paper.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/framebuffer.h"
#include "support/png_reader.h"
#include "support/program_process.h"
#include "support/svg_document.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* octahedronHalted = "x1<Enter>1<Enter>ab<wait 12>h";

class WorksheetOption : public ProgramProcess {
protected:
    std::string keys(const std::string& script) const { return writeKeys(script).string(); }
    std::string path(const std::string& name) const { return file(name).string(); }
};

// Four bytes of a PNG's header, big-endian.
std::uint32_t headerNumber(const std::string& png, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(png[offset + i]);
    }
    return value;
}

TEST_F(WorksheetOption, TheSheetParsesAndRendersWithLibrsvgAtA4) {
    const ProcessResult result = run("--headless --keys '" + keys(octahedronHalted) +
                                     "' --worksheet '" + path("sheet.svg") + "' --visibility");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    SvgDocument sheet;
    std::string error;
    ASSERT_TRUE(parseSvg(readFile(file("sheet.svg")), sheet, error)) << error;
    EXPECT_EQ(sheet.all("line", "axonometrie").size(), 9u + 12u);  // axes and edges
    // At librsvg's 96 pixels an inch, 297 x 210 mm is 1123 x 794 pixels.
    const std::string command = "rsvg-convert '" + path("sheet.svg") + "' -o '" +
                                path("sheet.png") + "' 2>'" + path("rsvg.err") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(file("rsvg.err"));
    EXPECT_EQ(readFile(file("rsvg.err")), "");
    const std::string png = readFile(file("sheet.png"));
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(headerNumber(png, 16), 1123u);
    EXPECT_EQ(headerNumber(png, 20), 794u);
}

// The sheet follows the views whatever else does: the explanation panel
// beside the picture and a recording change nothing of it.
TEST_F(WorksheetOption, TheSameSheetWithThePanelAndARecording) {
    const std::string road = keys(octahedronHalted);
    ASSERT_EQ(
        run("--headless --keys '" + road + "' --worksheet '" + path("alone.svg") + "'").exitStatus,
        0);
    ASSERT_EQ(run("--headless --keys '" + road + "' --explain --record '" + path("r.gif") +
                  "' --worksheet '" + path("together.svg") + "'")
                  .exitStatus,
              0);
    const std::string alone = readFile(file("alone.svg"));
    // The frame the sweep was halted at, and the body the views showed.
    EXPECT_NE(alone.find("Bild 12 (0 bis 60)"), std::string::npos);
    EXPECT_NE(alone.find(">Oktaeder<"), std::string::npos);
    EXPECT_EQ(alone, readFile(file("together.svg")));
}

// The sheet is whole or absent: refused before the run like the other
// outputs, and when no body was shown it is not written (status 1) while
// the screenshot is.
TEST_F(WorksheetOption, WholeOrAbsent) {
    std::ofstream(file("old.svg")) << "what was there";
    const std::string road = keys(octahedronHalted);
    const struct {
        std::string arguments;
        int status;
        const char* says;
    } cases[] = {
        {"--worksheet '" + path("none/a.svg") + "'", 2, "No such file or directory"},
        {"--worksheet ''", 2, "--worksheet needs a file name"},
        {"--worksheet '" + path("old.svg") + "' --screenshot '" + path("old.svg") + "'", 2,
         "name the same file"},
        {"--worksheet '" + path("old.svg") + "' --worksheet-blank seitenriss", 2,
         "bad value for --worksheet-blank: seitenriss"},
        {"--worksheet /dev/full", 1, "/dev/full: No space left on device"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = run("--headless --keys '" + road + "' " + c.arguments);
        EXPECT_EQ(result.exitStatus, c.status) << c.arguments;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_EQ(readFile(file("old.svg")), "what was there");
    }
    const ProcessResult noBody = run("--headless --keys '" + keys("x") + "' --worksheet '" +
                                     path("old.svg") + "' --screenshot '" + path("menu.png") + "'");
    EXPECT_EQ(noBody.exitStatus, 1);
    EXPECT_NE(noBody.err.find("no body was shown"), std::string::npos) << noBody.err;
    EXPECT_EQ(readFile(file("old.svg")), "what was there");
    EXPECT_TRUE(fs::exists(file("menu.png")));
}

TEST_F(WorksheetOption, OptionsWithoutTheirOutputAreNamed) {
    const std::string road = keys(octahedronHalted);
    const ProcessResult blank = run("--headless --keys '" + road + "' --worksheet-blank aufriss");
    EXPECT_EQ(blank.exitStatus, 0);
    EXPECT_NE(blank.err.find("--worksheet-blank has no effect without --worksheet"),
              std::string::npos)
        << blank.err;
    const ProcessResult colours = run("--headless --keys '" + road + "' --print-colours");
    EXPECT_EQ(colours.exitStatus, 0);
    EXPECT_NE(colours.err.find("--print-colours has no effect"), std::string::npos) << colours.err;
}

// The palette for paper, as docs/command-line.md gives it: 0 white, 1 light cyan
// grey #96C8D2, 2 dark magenta #8C1E82, 3 black; the pixels keep their
// colour numbers. Told apart in greyscale: luma (0.299 R + 0.587 G +
// 0.114 B) 255, 186, 74 and 0, each at least 60 from the next.
TEST_F(WorksheetOption, PrintColoursGivePicturesAPaletteForPaper) {
    const std::string road = keys(octahedronHalted);
    ASSERT_EQ(run("--headless --keys '" + road + "' --screenshot '" + path("screen.png") +
                  "' --record '" + path("screen.gif") + "'")
                  .exitStatus,
              0);
    ASSERT_EQ(run("--headless --keys '" + road + "' --print-colours --screenshot '" +
                  path("paper.png") + "' --record '" + path("paper.gif") + "'")
                  .exitStatus,
              0);
    const unsigned char expected[4][3] = {
        {0xFF, 0xFF, 0xFF}, {0x96, 0xC8, 0xD2}, {0x8C, 0x1E, 0x82}, {0x00, 0x00, 0x00}};
    const int luma[4] = {255, 186, 74, 0};
    Framebuffer screen, paper;
    PngFacts screenFacts, paperFacts;
    ASSERT_TRUE(readPngScreenshot(path("screen.png"), screen, screenFacts));
    ASSERT_TRUE(readPngScreenshot(path("paper.png"), paper, paperFacts));
    ASSERT_EQ(paperFacts.paletteEntries, 4);
    // A GIF's colour table follows its 13 bytes of header and screen descriptor.
    const std::string gif = readFile(file("paper.gif"));
    ASSERT_GT(gif.size(), 25u);
    for (int colour = 0; colour < 4; ++colour) {
        double grey = 0.0;
        const double weights[3] = {0.299, 0.587, 0.114};
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_EQ(paperFacts.palette[colour][channel], expected[colour][channel])
                << "colour " << colour;
            EXPECT_EQ(static_cast<unsigned char>(gif[13 + colour * 3 + channel]),
                      expected[colour][channel])
                << "colour " << colour;
            grey += weights[channel] * paperFacts.palette[colour][channel];
        }
        EXPECT_NEAR(grey, luma[colour], 0.5) << "colour " << colour;
    }
    EXPECT_EQ(std::memcmp(screen.pixels, paper.pixels, sizeof screen.pixels), 0);
    EXPECT_EQ(readFile(file("screen.gif")).substr(25), gif.substr(25));
}

}  // namespace
}  // namespace tessal::testing
