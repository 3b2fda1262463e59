// Screenshots and recordings at --picture-scale, square and 4:3, alone and
// with the explanation panel: each pixel of the 1x picture must be one even
// block of its colour number, every frame of the recording too, with the
// delays of the 1x recording.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/palette.h"
#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_runs.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

// The rows of `scaled` that are not `original` with every pixel a block
// `wide` x `tall` of its colour number.
long blockDifferences(const IndexedImage& original, const IndexedImage& scaled, int wide,
                      int tall) {
    if (scaled.width != original.width * wide || scaled.height != original.height * tall) {
        return -1;
    }
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(scaled.width));
    long count = 0;
    for (int row = 0; row < original.height; ++row) {
        for (int x = 0; x < scaled.width; ++x) {
            expected[static_cast<std::size_t>(x)] = original.at(x / wide, row);
        }
        for (int repeat = 0; repeat < tall; ++repeat) {
            const std::uint8_t* shown =
                &scaled.pixels[static_cast<std::size_t>(row * tall + repeat) * scaled.width];
            count += std::memcmp(shown, expected.data(), expected.size()) != 0 ? 1 : 0;
        }
    }
    return count;
}

struct Pictures {
    IndexedImage screenshot;
    PngFacts facts;
    std::vector<GifImageFrame> frames;
};

// The pyramid's views, a few sweep frames and the halt line (text, lines of
// every slope and all four colours) as a screenshot and a recording.
void makePictures(const std::string& options, const fs::path& png, const fs::path& gif) {
    const fs::path keys = scratchFile("scaled-halted.keys");
    std::ofstream(keys) << "x1<Enter>2<Enter>ab<wait 3>h";
    EXPECT_EQ(runProgram("--headless --keys '" + keys.string() + "' --screenshot '" + png.string() +
                         "' --record '" + gif.string() + "' " + options),
              0)
        << options;
    fs::remove(keys);
}

void readOriginal(const std::string& options, Pictures& pictures) {
    const fs::path png = scratchFile("original.png");
    const fs::path gif = scratchFile("original.gif");
    makePictures(options, png, gif);
    ASSERT_TRUE(readIndexedPng(png.string(), pictures.screenshot, pictures.facts)) << options;
    bool loops = false;
    ASSERT_TRUE(readGifImages(gif.string(), pictures.frames, loops)) << options;
    EXPECT_TRUE(loops);
    fs::remove(png);
    fs::remove(gif);
}

TEST(PictureScale, EveryScreenPixelBecomesOneEvenBlock) {
    // The 1x pictures each scaled picture is held to: the screen, and the
    // screen with the explanation panel beside it, twice as wide.
    Pictures screen;
    readOriginal("", screen);
    ASSERT_EQ(screen.screenshot.width, screenWidth);
    ASSERT_EQ(screen.screenshot.height, screenHeight);
    ASSERT_GE(screen.frames.size(), 10u);
    Pictures explained;
    readOriginal("--explain", explained);
    ASSERT_EQ(explained.screenshot.width, 2 * screenWidth);

    const struct {
        const char* options;
        int wide, tall;
        bool withPanel = false;
    } cases[] = {
        {"--aspect 4:3", 1, 1},  // 1.2 rounds to 1
        {"--picture-scale 1", 1, 1},
        {"--picture-scale 2", 2, 2},
        {"--picture-scale 2 --aspect 4:3", 2, 2},
        {"--picture-scale 3 --aspect 4:3", 3, 4},
        {"--picture-scale 4 --aspect 4:3", 4, 5},
        {"--picture-scale 5 --aspect 4:3", 5, 6},
        {"--picture-scale 8", 8, 8},
        {"--picture-scale 7 --aspect square", 7, 7},
        {"--picture-scale 16 --aspect 4:3", 16, 19},
        {"--explain --picture-scale 3 --aspect 4:3", 3, 4, true},
        {"--explain --picture-scale 16", 16, 16, true},  // the widest row the files take
    };
    const fs::path png = scratchFile("scaled.png");
    const fs::path gif = scratchFile("scaled.gif");
    for (const auto& scale : cases) {
        SCOPED_TRACE(scale.options);
        const Pictures& original = scale.withPanel ? explained : screen;
        makePictures(scale.options, png, gif);
        IndexedImage screenshot;
        PngFacts facts;
        ASSERT_TRUE(readIndexedPng(png.string(), screenshot, facts));
        // Still 8-bit indexed with the four colours, however large.
        EXPECT_EQ(facts.bitDepth, 8);
        ASSERT_EQ(facts.paletteEntries, 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(facts.palette[i][0], palette[i].red);
            EXPECT_EQ(facts.palette[i][1], palette[i].green);
            EXPECT_EQ(facts.palette[i][2], palette[i].blue);
        }
        EXPECT_EQ(screenshot.width, original.screenshot.width * scale.wide);
        EXPECT_EQ(screenshot.height, original.screenshot.height * scale.tall);
        EXPECT_EQ(blockDifferences(original.screenshot, screenshot, scale.wide, scale.tall), 0);

        std::size_t count = 0;
        bool loops = false;
        ASSERT_TRUE(forEachGifFrame(
            gif.string(),
            [&](const GifImageFrame& frame) {
                SCOPED_TRACE(::testing::Message() << "frame " << count);
                ASSERT_LT(count, original.frames.size());
                const GifImageFrame& expected = original.frames[count++];
                EXPECT_EQ(frame.delayCentiseconds, expected.delayCentiseconds);
                EXPECT_EQ(blockDifferences(expected.picture, frame.picture, scale.wide, scale.tall),
                          0);
            },
            loops));
        EXPECT_EQ(count, original.frames.size());
    }
    fs::remove(png);
    fs::remove(gif);
}

}  // namespace
}  // namespace tessal::testing
