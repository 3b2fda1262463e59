// The pictures the program makes of itself: the README's screenshots and
// animation must be what the program makes now, and an animated recording
// must show every picture for as long as a window would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_runs.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

const fs::path pictures = fs::path(TESSAL_SOURCE) / "docs" / "pictures";

int countDifferences(const Framebuffer& a, const Framebuffer& b) {
    int count = 0;
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            count += a.pixels[row][column] != b.pixels[row][column] ? 1 : 0;
        }
    }
    return count;
}

constexpr const char* regenerate = "; run scripts/make-pictures to make them anew";

// The options a picture is made with besides its key script: the first line
// of NAME.options beside NAME.keys (as scripts/make-pictures reads it), or none.
std::string pictureOptions(const fs::path& keys) {
    const fs::path path = fs::path(keys).replace_extension(".options");
    std::string options;
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        char line[256] = {};
        if (std::fgets(line, sizeof line, file) != nullptr) {
            options = line;
            options.erase(options.find_last_not_of("\r\n") + 1);
        }
        std::fclose(file);
    }
    return options;
}

TEST(ReadmePictures, ScreenshotsAreWhatTheProgramMakesNow) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(pictures)) {
        const fs::path keys = entry.path();
        if (keys.extension() != ".keys" || keys.stem().extension() == ".record") {
            continue;
        }
        const fs::path committed = fs::path(keys).replace_extension(".png");
        const fs::path fresh = scratchFile(keys.stem().string() + ".png");
        ASSERT_EQ(runProgram("--headless " + pictureOptions(keys) + " --keys '" + keys.string() +
                             "' --screenshot '" + fresh.string() + "'"),
                  0);
        IndexedImage expected;
        IndexedImage actual;
        PngFacts facts;
        ASSERT_TRUE(readIndexedPng(committed.string(), expected, facts))
            << committed << " is missing" << regenerate;
        ASSERT_TRUE(readIndexedPng(fresh.string(), actual, facts));
        fs::remove(fresh);
        EXPECT_EQ(expected.width, actual.width) << committed << regenerate;
        EXPECT_EQ(expected.height, actual.height) << committed << regenerate;
        EXPECT_TRUE(expected.pixels == actual.pixels) << committed << regenerate;
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

TEST(ReadmePictures, AnimationIsWhatTheProgramMakesNow) {
    const fs::path keys = pictures / "sweep.record.keys";
    const fs::path fresh = scratchFile("sweep.gif");
    ASSERT_EQ(
        runProgram("--headless --keys '" + keys.string() + "' --record '" + fresh.string() + "'"),
        0);
    std::vector<GifFrame> expected;
    std::vector<GifFrame> actual;
    bool loops = false;
    ASSERT_TRUE(readGif((pictures / "sweep.gif").string(), expected, loops)) << regenerate;
    ASSERT_TRUE(readGif(fresh.string(), actual, loops));
    fs::remove(fresh);
    ASSERT_EQ(expected.size(), actual.size()) << regenerate;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].delayCentiseconds, actual[i].delayCentiseconds) << "frame " << i;
        EXPECT_EQ(countDifferences(expected[i].picture, actual[i].picture), 0)
            << "frame " << i << regenerate;
    }
}

TEST(Recording, TypicalRoadShowsEveryPictureAsLongAsTheWindowWould) {
    const fs::path keys = scratchFile("road.keys");
    const fs::path gif = scratchFile("road.gif");
    const fs::path png = scratchFile("road.png");
    {
        std::FILE* file = std::fopen(keys.c_str(), "w");
        std::fputs("x1<Enter>1<Enter>ab<wait 61>m3<Enter>", file);
        std::fclose(file);
    }
    ASSERT_EQ(runProgram("--headless --keys '" + keys.string() + "' --record '" + gif.string() +
                         "' --screenshot '" + png.string() + "'"),
              0);
    std::vector<GifFrame> frames;
    bool loops = false;
    ASSERT_TRUE(readGif(gif.string(), frames, loops));
    EXPECT_TRUE(loops);
    // Title, menu, "1" typed, body menu, "1" typed, two views: one second each;
    // 61 sweep frames; the menu, "3" typed and the cleared screen at the end.
    ASSERT_EQ(frames.size(), 7u + 61u + 3u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(frames[i].delayCentiseconds, 100) << "frame " << i;
    }
    int sweep = 0;
    for (int i = 7; i < 7 + 60; ++i) {
        EXPECT_GE(frames[i].delayCentiseconds, 6) << "frame " << i;
        EXPECT_LE(frames[i].delayCentiseconds, 7) << "frame " << i;
        sweep += frames[i].delayCentiseconds;
    }
    // The last frame stays for the wait for "m" as well.
    sweep += frames[67].delayCentiseconds - 100;
    EXPECT_NEAR(sweep, 400, 1);
    for (int i = 68; i < 71; ++i) {
        EXPECT_EQ(frames[i].delayCentiseconds, 100) << "frame " << i;
    }
    Framebuffer last;
    PngFacts facts;
    ASSERT_TRUE(readPngScreenshot(png.string(), last, facts));
    EXPECT_EQ(countDifferences(frames.back().picture, last), 0);
    EXPECT_EQ(countDifferences(frames[67].picture, frames[66].picture) > 0, true);

    // --frame-ms sets the pace of the sweep's frames.
    ASSERT_EQ(runProgram("--headless --frame-ms 0 --keys '" + keys.string() + "' --record '" +
                         gif.string() + "'"),
              0);
    std::vector<GifFrame> unpaced;
    ASSERT_TRUE(readGif(gif.string(), unpaced, loops));
    ASSERT_EQ(unpaced.size(), frames.size());
    EXPECT_EQ(unpaced[8].delayCentiseconds, 1);
    for (const fs::path& file : {keys, gif, png}) {
        fs::remove(file);
    }
}

}  // namespace
}  // namespace tessal::testing
