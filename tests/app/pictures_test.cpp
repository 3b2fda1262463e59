// The pictures the program makes of itself: the screenshots and animations
// of the README and of the teachers' guide must be what the program makes
// now, and an animated recording must show every picture for as long as a
// window would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_runs.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

// The key scripts of the pictures in the README's folder and the guide's,
// those of animations (NAME.record.keys) or those of screenshots.
std::vector<fs::path> pictureScripts(bool animations) {
    std::vector<fs::path> scripts;
    for (const char* folder : {"pictures", "anleitung"}) {
        for (const auto& entry :
             fs::directory_iterator(fs::path(TESSAL_SOURCE) / "docs" / folder)) {
            const fs::path& keys = entry.path();
            if (keys.extension() == ".keys" &&
                (keys.stem().extension() == ".record") == animations) {
                scripts.push_back(keys);
            }
        }
    }
    return scripts;
}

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
    for (const fs::path& keys : pictureScripts(false)) {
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
    EXPECT_GE(checked, 10);
}

TEST(ReadmePictures, AnimationsAreWhatTheProgramMakesNow) {
    int checked = 0;
    for (const fs::path& keys : pictureScripts(true)) {
        SCOPED_TRACE(keys.string());
        const fs::path committed = keys.parent_path() / (keys.stem().stem().string() + ".gif");
        const fs::path fresh = scratchFile(committed.filename().string());
        ASSERT_EQ(runProgram("--headless " + pictureOptions(keys) + " --keys '" + keys.string() +
                             "' --record '" + fresh.string() + "'"),
                  0);
        std::vector<GifImageFrame> expected;
        std::vector<GifImageFrame> actual;
        bool loops = false;
        ASSERT_TRUE(readGifImages(committed.string(), expected, loops))
            << committed << " is missing" << regenerate;
        ASSERT_TRUE(readGifImages(fresh.string(), actual, loops));
        fs::remove(fresh);
        ASSERT_EQ(expected.size(), actual.size()) << regenerate;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(expected[i].delayCentiseconds, actual[i].delayCentiseconds)
                << "frame " << i << regenerate;
            EXPECT_TRUE(expected[i].picture.width == actual[i].picture.width &&
                        expected[i].picture.pixels == actual[i].picture.pixels)
                << "frame " << i << regenerate;
        }
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The guide's worked example is the key script the tests run, and every
// picture it shows is there.
TEST(TeachersGuide, ShowsTheKeysOfItsExampleAndPicturesThatExist) {
    const fs::path docs = fs::path(TESSAL_SOURCE) / "docs";
    const std::string guide = fileText(docs / "anleitung.md");
    ASSERT_FALSE(guide.empty());
    const std::string example = fileText(docs / "anleitung" / "haus.keys");
    ASSERT_FALSE(example.empty());
    EXPECT_NE(guide.find("```\n" + example + "```\n"), std::string::npos)
        << "docs/anleitung.md does not show docs/anleitung/haus.keys as it is";
    const std::string bodyFile = fileText(docs / "anleitung" / "haus.obj");
    ASSERT_FALSE(bodyFile.empty());
    EXPECT_NE(guide.find("```\n" + bodyFile + "```\n"), std::string::npos)
        << "docs/anleitung.md does not show docs/anleitung/haus.obj as it is";
    int pictures = 0;
    for (std::size_t at = guide.find("<img src=\""); at != std::string::npos;
         at = guide.find("<img src=\"", at + 1)) {
        const std::size_t start = at + 10;
        const std::string source = guide.substr(start, guide.find('"', start) - start);
        EXPECT_TRUE(fs::exists(docs / source)) << source;
        ++pictures;
    }
    EXPECT_GE(pictures, 8);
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
    // At no pace the sweep's frames stand no time: all but the last are
    // merged into it, which stands for the wait for "m".
    std::vector<GifFrame> unpaced;
    ASSERT_TRUE(readGif(gif.string(), unpaced, loops));
    ASSERT_EQ(unpaced.size(), 7u + 1u + 3u);
    EXPECT_EQ(countDifferences(unpaced[7].picture, frames[67].picture), 0);
    for (const GifFrame& frame : unpaced) {
        EXPECT_EQ(frame.delayCentiseconds, 100);
    }
    for (const fs::path& file : {keys, gif, png}) {
        fs::remove(file);
    }
}

// The GIF of `keys` recorded at a sweep pace of 20 ms, a whole number of
// centiseconds, so that leaving out a stretch moves no rounding.
std::vector<GifFrame> recordingOf(const std::string& keys) {
    const fs::path script = scratchFile("switches.keys");
    const fs::path gif = scratchFile("switches.gif");
    std::ofstream(script) << keys;
    std::vector<GifFrame> frames;
    bool loops = false;
    EXPECT_EQ(runProgram("--headless --frame-ms 20 --keys '" + script.string() + "' --record '" +
                         gif.string() + "'"),
              0)
        << keys;
    EXPECT_TRUE(readGif(gif.string(), frames, loops)) << keys;
    fs::remove(script);
    fs::remove(gif);
    return frames;
}

TEST(Recording, SwitchedOffAndOnHoldsExactlyTheStretchesRecorded) {
    // Title, menu, "1", body menu, "1", front and top views, side view
    // (0 to 6), the sweep's 61 frames (7 to 67), menu, "3", cleared screen.
    const std::vector<GifFrame> whole = recordingOf("x1<Enter>1<Enter>ab<wait 61>m3<Enter>");
    ASSERT_EQ(whole.size(), 71u);
    struct Range {
        std::size_t first, last;  // frames of the whole recording
    };
    const struct {
        const char* keys;
        std::vector<Range> kept;
        int lastShorterBy = 0;  // centiseconds cut off the last frame by the pause
    } cases[] = {
        {"x1<Enter>1<Enter>ab<wait 61>m3<Enter>", {{0, 70}}},
        {"<record off>x1<Enter>1<Enter>ab<record on><wait 61>m<record off>3<Enter>", {{7, 67}}},
        // Off at the 11th poll of the sweep, on again at the 31st.
        {"x1<Enter>1<Enter>ab<wait 10><record off><wait 20><record on><wait 31>m3<Enter>",
         {{0, 16}, {37, 70}}},
        {"x1<Enter>1<Enter><record off><record off>ab<record on><record on><wait 61>m3<Enter>",
         {{0, 4}, {7, 70}}},
        // Off for one ignored key at the wait for "m": nothing changed, so the
        // last frame goes on where it stopped, as if the second were not there.
        {"x1<Enter>1<Enter>ab<wait 61><record off>x<record on>m3<Enter>", {{0, 70}}},
        // Off at the wait for "m": the last frame stands its hold only.
        {"x1<Enter>1<Enter>ab<wait 61><record off>m3<Enter>", {{0, 67}}, 100},
    };
    for (const auto& switched : cases) {
        SCOPED_TRACE(switched.keys);
        std::vector<const GifFrame*> expected;
        for (const Range& range : switched.kept) {
            for (std::size_t i = range.first; i <= range.last; ++i) {
                expected.push_back(&whole[i]);
            }
        }
        const std::vector<GifFrame> frames = recordingOf(switched.keys);
        ASSERT_EQ(frames.size(), expected.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const int cut = i + 1 == frames.size() ? switched.lastShorterBy : 0;
            EXPECT_EQ(frames[i].delayCentiseconds, expected[i]->delayCentiseconds - cut)
                << "frame " << i;
            EXPECT_EQ(countDifferences(frames[i].picture, expected[i]->picture), 0)
                << "frame " << i;
        }
    }
}

TEST(Recording, SwitchedOffFromTheStartHoldsThePictureThatStoodThen) {
    const std::vector<GifFrame> frames = recordingOf("<record off>x1<Enter>1<Enter>");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].delayCentiseconds, 2);
    const std::vector<GifFrame> whole = recordingOf("");
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(countDifferences(frames[0].picture, whole[0].picture), 0);
}

}  // namespace
}  // namespace tessal::testing
