// Screenshots and recordings at --picture-scale, square and 4:3: each screen
// pixel of the 1x picture must be one even block of its colour number, every
// frame of the recording too, with the delays of the 1x recording.
#include <gtest/gtest.h>

#include <cstdlib>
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

// The pixels of `scaled` that are not the colour of their screen pixel in
// `original`, when every screen pixel is a block `wide` x `tall`.
long blockDifferences(const IndexedImage& original, const IndexedImage& scaled, int wide,
                      int tall) {
    long count = 0;
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            count += scaled.at(x, y) != original.at(x / wide, y / tall) ? 1 : 0;
        }
    }
    return count;
}

struct Pictures {
    IndexedImage screenshot;
    PngFacts facts;
    std::vector<GifImageFrame> frames;
};

// The pyramid's views, a few sweep frames and the halt line: text, lines of
// every slope and all four colours.
void makePictures(const std::string& options, Pictures& pictures) {
    const fs::path keys = scratchFile("scaled-halted.keys");
    const fs::path png = scratchFile("scaled-halted.png");
    const fs::path gif = scratchFile("scaled-halted.gif");
    std::ofstream(keys) << "x1<Enter>2<Enter>ab<wait 3>h";
    ASSERT_EQ(runProgram("--headless --keys '" + keys.string() + "' --screenshot '" + png.string() +
                         "' --record '" + gif.string() + "' " + options),
              0)
        << options;
    ASSERT_TRUE(readIndexedPng(png.string(), pictures.screenshot, pictures.facts)) << options;
    bool loops = false;
    ASSERT_TRUE(readGifImages(gif.string(), pictures.frames, loops)) << options;
    EXPECT_TRUE(loops);
    for (const fs::path& file : {keys, png, gif}) {
        fs::remove(file);
    }
}

TEST(PictureScale, EveryScreenPixelBecomesOneEvenBlock) {
    Pictures original;
    makePictures("", original);
    ASSERT_EQ(original.screenshot.width, screenWidth);
    ASSERT_EQ(original.screenshot.height, screenHeight);
    ASSERT_GE(original.frames.size(), 10u);

    const struct {
        const char* options;
        int wide, tall;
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
    };
    for (const auto& scale : cases) {
        SCOPED_TRACE(scale.options);
        Pictures scaled;
        makePictures(scale.options, scaled);
        // Still 8-bit indexed with the four colours, however large.
        EXPECT_EQ(scaled.facts.bitDepth, 8);
        ASSERT_EQ(scaled.facts.paletteEntries, 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(scaled.facts.palette[i][0], palette[i].red);
            EXPECT_EQ(scaled.facts.palette[i][1], palette[i].green);
            EXPECT_EQ(scaled.facts.palette[i][2], palette[i].blue);
        }
        ASSERT_EQ(scaled.screenshot.width, screenWidth * scale.wide);
        ASSERT_EQ(scaled.screenshot.height, screenHeight * scale.tall);
        EXPECT_EQ(blockDifferences(original.screenshot, scaled.screenshot, scale.wide, scale.tall),
                  0);

        ASSERT_EQ(scaled.frames.size(), original.frames.size());
        for (std::size_t i = 0; i < original.frames.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "frame " << i);
            const IndexedImage& frame = scaled.frames[i].picture;
            ASSERT_EQ(frame.width, screenWidth * scale.wide);
            ASSERT_EQ(frame.height, screenHeight * scale.tall);
            EXPECT_EQ(scaled.frames[i].delayCentiseconds, original.frames[i].delayCentiseconds);
            EXPECT_EQ(blockDifferences(original.frames[i].picture, frame, scale.wide, scale.tall),
                      0);
        }
    }
}

}  // namespace
}  // namespace tessal::testing
