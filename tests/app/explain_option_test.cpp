// --explain in headless runs of the real program: the screenshot and the
// recording hold the picture and the panel side by side, the picture exactly
// as without the option, and the panel's text cells say what the frame is.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_runs.h"
#include "support/screen_text.h"

namespace tessal::testing {
namespace {

namespace fs = std::filesystem;

// Runs the program headless on a scripted key file, without and with --explain, and compares what
// the runs wrote. The PNG or GIF is read back, splitSideBySide cuts the double-wide image at
// screenWidth into picture and panel, samePicture holds the left half against the plain run, and
// the right half is read as rows of text. A run has to be asserted before its file is read, since
// some output paths are reused from case to case. The tests remove their files at the end, so a
// failed ASSERT leaves them behind.
fs::path scratch(const std::string& name) {
    return scratchFile("explain-" + name);
}

// The two halves of a 640 x 200 picture; false for any other size.
bool splitSideBySide(const IndexedImage& image, Framebuffer& picture, Framebuffer& panel) {
    // Checked before a pixel is read: the right half is read up to column 2 * 320 - 1 = 639, which
    // a narrower image does not have. On false both framebuffers stay as they were.
    if (image.width != 2 * screenWidth || image.height != screenHeight) {
        return false;
    }
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            picture.pixels[row][column] = image.at(column, row);
            panel.pixels[row][column] = image.at(screenWidth + column, row);
        }
    }
    return true;
}

// fputs adds no newline, so the script is just the keys given. The file is closed before its path
// is returned, so the program started next finds the whole text.
fs::path keyFile(const char* keys) {
    const fs::path path = scratch(".keys");
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(keys, file);
    std::fclose(file);
    return path;
}

bool samePicture(const Framebuffer& a, const Framebuffer& b) {
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            if (a.pixels[row][column] != b.pixels[row][column]) {
                return false;
            }
        }
    }
    return true;
}

struct HaltCase {
    // Ends in h, which halts the sweep on the frame the wait led to: <wait 12>h stops at Bild 12,
    // h without a wait at Bild 0.
    const char* keys;
    const char* frameRow;
    // From frame to frame xz loses a degree and yz gains one while xy stays at 120: Bild 12 has
    // 150 - 12 = 138 and 90 + 12 = 102.
    const char* anglesRow;
    // The squares add up to 2, but the digits are cut off, not rounded: with x at 0,006 the other
    // two are about 0,99998 and stand as 0,999.
    const char* ratiosRow;
    const char* kindRow;
};

// The values of the table of sweep frames in tests/explain, as the panel
// writes them; the pyramid's apex reaches the halt line near both ends.
const HaltCase halts[] = {
    {"x1<Enter>2<Enter>abh", " Normale Axonometrie, Bild 0 (0 bis 60)",
     "   xz: 150\xF8   yz:  90\xF8   xy: 120\xF8", "   x: 0,006   y: 0,999   z: 0,999",
     " dimetrisch: zwei gleich"},
    {"x1<Enter>1<Enter>ab<wait 12>h", " Normale Axonometrie, Bild 12 (0 bis 60)",
     "   xz: 138\xF8   yz: 102\xF8   xy: 120\xF8", "   x: 0,599   y: 0,936   z: 0,874",
     " trimetrisch: alle verschieden"},
    {"x1<Enter>3<Enter>ab<wait 30>h", " Normale Axonometrie, Bild 30 (0 bis 60)",
     "   xz: 120\xF8   yz: 120\xF8   xy: 120\xF8", "   x: 0,816   y: 0,816   z: 0,816",
     " isometrisch: alle drei gleich"},
    {"x1<Enter>2<Enter>ab<wait 60>h", " Normale Axonometrie, Bild 60 (0 bis 60)",
     "   xz:  90\xF8   yz: 150\xF8   xy: 120\xF8", "   x: 0,999   y: 0,006   z: 0,999",
     " dimetrisch: zwei gleich"},
};

TEST(ExplainOption, ScreenshotHoldsThePictureUnchangedAndThePanelBesideIt) {
    const fs::path plainPath = scratch("plain.png");
    const fs::path explainedPath = scratch("explained.png");
    for (const HaltCase& halt : halts) {
        SCOPED_TRACE(halt.keys);
        const fs::path keys = keyFile(halt.keys);
        // Asserted because both screenshots keep their names over all halts: after a failed run
        // the picture of the halt before would be compared.
        ASSERT_EQ(runProgram("--headless --keys '" + keys.string() + "' --screenshot '" +
                             plainPath.string() + "'"),
                  0);
        ASSERT_EQ(runProgram("--headless --explain --keys '" + keys.string() + "' --screenshot '" +
                             explainedPath.string() + "'"),
                  0);
        Framebuffer plain, picture, panel;
        PngFacts facts;
        ASSERT_TRUE(readPngScreenshot(plainPath.string(), plain, facts));
        IndexedImage explained;
        ASSERT_TRUE(readIndexedPng(explainedPath.string(), explained, facts));
        ASSERT_TRUE(splitSideBySide(explained, picture, panel))
            << explained.width << " x " << explained.height;
        // The second read has overwritten facts, so this is the palette of the explained
        // screenshot, panel included.
        EXPECT_EQ(facts.paletteEntries, 4);
        EXPECT_TRUE(samePicture(plain, picture));
        // Rows 18 and 23 are the same for every halt: the sum does not depend on the frame, and
        // each script ends halted.
        expectRows(panel, {{11, halt.frameRow},
                           {14, halt.anglesRow},
                           {17, halt.ratiosRow},
                           {18, "   Summe der Quadrate: 2,000 (immer 2)"},
                           {20, halt.kindRow},
                           {23, " Angehalten. Weiter mit w."}});
        fs::remove(keys);
    }
    fs::remove(plainPath);
    fs::remove(explainedPath);
}

// --picture-scale grows the picture and the panel alike: every screen pixel
// of both halves a block of the scaled screenshot.
TEST(ExplainOption, PictureScaleGrowsThePictureAndThePanelAlike) {
    const fs::path keys = keyFile("x1<Enter>2<Enter>ab<wait 12>h");
    const fs::path once = scratch("once.png");
    const fs::path scaled = scratch("scaled.png");
    // A 320 x 200 screen shown at 4:3 needs pixels 1.2 times as tall as wide. At scale 3 that is
    // 3.6, and the second case expects the whole number 4.
    const struct {
        const char* options;
        int wide, tall;
    } cases[] = {{"--picture-scale 3", 3, 3}, {"--picture-scale 3 --aspect 4:3", 3, 4}};
    ASSERT_EQ(runProgram("--headless --explain --keys '" + keys.string() + "' --screenshot '" +
                         once.string() + "'"),
              0);
    IndexedImage expected;
    PngFacts facts;
    ASSERT_TRUE(readIndexedPng(once.string(), expected, facts));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_EQ(runProgram("--headless --explain " + std::string(c.options) + " --keys '" +
                             keys.string() + "' --screenshot '" + scaled.string() + "'"),
                  0);
        IndexedImage image;
        ASSERT_TRUE(readIndexedPng(scaled.string(), image, facts));
        // With the size settled, the divisions below stay inside the unscaled image: for 3 x 4
        // blocks the last pixel 1919, 799 maps to 639, 199.
        ASSERT_EQ(image.width, 2 * screenWidth * c.wide);
        ASSERT_EQ(image.height, screenHeight * c.tall);
        // Counted instead of expected one by one, so that a wrong scale gives one failure and not
        // up to 1,536,000.
        int wrong = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                wrong += image.at(x, y) != expected.at(x / c.wide, y / c.tall) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    for (const fs::path& file : {keys, once, scaled}) {
        fs::remove(file);
    }
}

TEST(ExplainOption, RecordingShowsEveryPictureUnchangedWithThePanelOfItsMoment) {
    // Halts at Bild 20, goes on with w, and waits 45, more than the 40 frames left, so the sweep
    // reaches Bild 60 before m leaves it.
    const fs::path keys = keyFile("x1<Enter>1<Enter>ab<wait 20>hw<wait 45>m3<Enter>");
    const fs::path plainPath = scratch("plain.gif");
    const fs::path explainedPath = scratch("explained.gif");
    ASSERT_EQ(runProgram("--headless --keys '" + keys.string() + "' --record '" +
                         plainPath.string() + "'"),
              0);
    ASSERT_EQ(runProgram("--headless --explain --keys '" + keys.string() + "' --record '" +
                         explainedPath.string() + "'"),
              0);
    std::vector<GifFrame> plain;
    std::vector<GifImageFrame> images;
    bool loops = false;
    ASSERT_TRUE(readGif(plainPath.string(), plain, loops));
    ASSERT_TRUE(readGifImages(explainedPath.string(), images, loops));
    struct ExplainedFrame {
        Framebuffer picture;
        int delayCentiseconds;
        Framebuffer panel;
    };
    std::vector<ExplainedFrame> explained(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        ASSERT_TRUE(splitSideBySide(images[i].picture, explained[i].picture, explained[i].panel));
        explained[i].delayCentiseconds = images[i].delayCentiseconds;
    }
    // Where only the panel changed (the end of the sweep), the picture stands
    // on for the frames of both: taken together, they are the plain frame.
    std::vector<ExplainedFrame> pictures;
    for (const ExplainedFrame& frame : explained) {
        // Only the neighbour before is compared, so a picture that comes back later, after a
        // different one, still counts as a frame of its own.
        if (!pictures.empty() && samePicture(pictures.back().picture, frame.picture)) {
            pictures.back().delayCentiseconds += frame.delayCentiseconds;
        } else {
            pictures.push_back(frame);
        }
    }
    // Asserted, not expected: the loop below indexes both lists by the size of plain.
    ASSERT_EQ(plain.size(), pictures.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_TRUE(samePicture(plain[i].picture, pictures[i].picture)) << "frame " << i;
        EXPECT_EQ(plain[i].delayCentiseconds, pictures[i].delayCentiseconds) << "frame " << i;
    }
    // Each sweep frame is recorded with its own number beside it, the halted
    // one twice (before and after its halt line).
    const std::string prefix = " Normale Axonometrie, Bild ";
    std::vector<int> numbers;
    // Goes through the unmerged frames, because a merged one keeps only the panel of its first
    // part.
    for (const ExplainedFrame& frame : explained) {
        const std::string frameRow = textRow(frame.panel, 11);
        if (frameRow.starts_with(prefix)) {
            // atoi stops at the first character that is no digit: from "12 (0 bis 60)" it takes
            // 12.
            const int number = std::atoi(frameRow.c_str() + prefix.size());
            // Adds a number only when it changes, which folds the halted frame's two entries into
            // one.
            if (numbers.empty() || numbers.back() != number) {
                numbers.push_back(number);
            }
        }
    }
    // Bild 0 to 60 are 61 numbers. Comparing the whole list finds a missing frame as well as one
    // out of order.
    std::vector<int> expected(61);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(numbers, expected);
    // The menu after the sweep: the panel has nothing more to say.
    EXPECT_EQ(textRow(explained.back().panel, 4), "");
    for (const fs::path& file : {keys, plainPath, explainedPath}) {
        fs::remove(file);
    }
}

}  // namespace
}  // namespace tessal::testing
