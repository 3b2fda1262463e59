// --more-pictures and --lengths in runs of the real program: the table of
// true lengths of the last body shown, whole or absent, its path checked
// before the run; the further pictures in a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_process.h"
#include "support/screen_text.h"

namespace tessal::testing {
namespace {

using MorePicturesOption = ProgramProcess;

TEST_F(MorePicturesOption, LengthsHoldsTheTableOfTheLastBodyShown) {
    // The octahedron first, then the pyramid, whose table is written.
    const std::string keys = writeKeys("x1<Enter>1<Enter>ab<wait 61>m1<Enter>2<Enter>ab").string();
    const ProcessResult result =
        run("--headless --keys '" + keys + "' --lengths '" + file("kanten.csv").string() + "'");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::string table = readFile(file("kanten.csv"));
    EXPECT_EQ(table.substr(0, table.find('\n')),
              "Kante,Anfangspunkt,Endpunkt,Länge im Grundriss,Länge im Aufriss,"
              "Länge im Kreuzriss,wahre Länge,Neigung zum Grundriss (°),Neigung zum Aufriss (°)");
    EXPECT_NE(table.find("\n5,1,5,1.414,2.236,2.236,2.449,54.74,24.09\n"), std::string::npos)
        << table;
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 9);  // header and 8 edges
}

TEST_F(MorePicturesOption, LengthsPathIsCheckedBeforeTheRun) {
    const std::string keys = writeKeys("x1<Enter>2<Enter>ab").string();
    const std::string shot = file("a.png").string();
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"--lengths ''", "--lengths needs a file name"},
        {"--lengths '" + file("none/a.csv").string() + "'", "No such file or directory"},
        {"--screenshot '" + shot + "' --lengths '" + shot + "'", "name the same file"},
        {"--more-pictures=yes", "--more-pictures takes no value"},
    };
    for (const auto& refused : cases) {
        const ProcessResult result = run("--headless --keys '" + keys + "' " + refused.arguments);
        EXPECT_EQ(result.exitStatus, 2) << refused.arguments;
        EXPECT_NE(result.err.find(refused.says), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(shot)) << refused.arguments;
    }
}

TEST_F(MorePicturesOption, TheScreenshotShowsTheFurtherPictureAndItsKeys) {
    const std::string keys = writeKeys("x1<Enter>2<Enter>ab<wait 61>d").string();
    const ProcessResult plain =
        run("--headless --keys '" + keys + "' --screenshot '" + file("plain.png").string() + "'");
    const ProcessResult more = run("--headless --more-pictures --keys '" + keys +
                                   "' --screenshot '" + file("more.png").string() + "'");
    ASSERT_EQ(plain.exitStatus, 0) << plain.err;
    ASSERT_EQ(more.exitStatus, 0) << more.err;
    Framebuffer plainPicture, morePicture;
    PngFacts facts;
    ASSERT_TRUE(readPngScreenshot(file("plain.png"), plainPicture, facts));
    ASSERT_TRUE(readPngScreenshot(file("more.png"), morePicture, facts));
    EXPECT_EQ(textRow(plainPicture, 25), "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
    EXPECT_EQ(textRow(morePicture, 25), "Kav:K Mil:T Iso:I Dim:D frei:F  Menue:M");
    // The left half, the Aufriss and the Grundriss, is the same in both.
    EXPECT_EQ(countPixels(plainPicture, 0, 0, 159, 191, 3),
              countPixels(morePicture, 0, 0, 159, 191, 3));
    EXPECT_NE(std::memcmp(plainPicture.pixels[100], morePicture.pixels[100], 320 * 90), 0);
}

// A recording holds each further picture for as long as it stood: the
// Militaerriss after the sweep's last frame, then the dimetric picture.
TEST_F(MorePicturesOption, TheRecordingShowsEachFurtherPicture) {
    const std::string keys =
        writeKeys("<record off>x1<Enter>2<Enter>ab<wait 61><record on>td").string();
    const ProcessResult result =
        run("--headless --more-pictures --keys '" + keys + "' --record '" + file("r.gif").string() +
            "' --screenshot '" + file("r.png").string() + "'");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    std::vector<GifFrame> frames;
    bool loops = false;
    ASSERT_TRUE(readGif(file("r.gif").string(), frames, loops));
    Framebuffer dimetric;
    PngFacts facts;
    ASSERT_TRUE(readPngScreenshot(file("r.png"), dimetric, facts));
    ASSERT_GE(frames.size(), 3u);
    const Framebuffer& last = frames.back().picture;
    EXPECT_EQ(std::memcmp(last.pixels, dimetric.pixels, sizeof last.pixels), 0);
    // The frame before it is the Militaerriss, held a second at its wait.
    const GifFrame& military = frames[frames.size() - 2];
    EXPECT_NE(std::memcmp(military.picture.pixels, dimetric.pixels, sizeof dimetric.pixels), 0);
    EXPECT_EQ(military.delayCentiseconds, 100);
    EXPECT_EQ(textRow(military.picture, 25), "Kav:K Mil:T Iso:I Dim:D frei:F  Menue:M");
}

// The worksheet gains the table of true lengths, on a second page, with
// --more-pictures or --lengths, and its fourth picture is the one shown.
TEST_F(MorePicturesOption, TheWorksheetGainsTheTableOfLengths) {
    const std::string keys = writeKeys("x1<Enter>2<Enter>ab<wait 61>t").string();
    const std::string sheet = file("blatt.svg").string();
    const struct {
        std::string options;
        bool table;
    } cases[] = {
        {"", false},
        {"--more-pictures", true},
        {"--lengths '" + file("l.csv").string() + "'", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const ProcessResult result =
            run("--headless " + c.options + " --keys '" + keys + "' --worksheet '" + sheet + "'");
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        const std::string text = readFile(sheet);
        EXPECT_EQ(text.find("viewBox=\"0 0 297 420\"") != std::string::npos, c.table);
        EXPECT_EQ(text.find("<g id=\"wahre-laengen\"") != std::string::npos, c.table);
        EXPECT_EQ(text.find("Milit\xC3\xA4rriss (Horizontalriss)") != std::string::npos,
                  c.options == "--more-pictures");
    }
}

// The panel half of a screenshot taken with --explain.
Framebuffer panelOf(const fs::path& path) {
    IndexedImage image;
    PngFacts facts;
    Framebuffer panel;
    EXPECT_TRUE(readIndexedPng(path.string(), image, facts));
    EXPECT_EQ(image.width, 2 * screenWidth);
    for (int row = 0; row < screenHeight && image.width == 2 * screenWidth; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            panel.pixels[row][column] = image.at(screenWidth + column, row);
        }
    }
    return panel;
}

// Whatever else follows the views (the line that --visibility writes in a
// headless run, the table of lengths), the panel hears of the picture.
TEST_F(MorePicturesOption, ThePanelNamesThePictureWithEveryOtherOption) {
    const std::string keys = writeKeys("x1<Enter>3<Enter>ab<wait 61>t").string();
    const std::string lengths = " --lengths '" + file("l.csv").string() + "'";
    for (const std::string& others :
         {std::string(), std::string("--visibility"), "--visibility" + lengths}) {
        SCOPED_TRACE(others);
        const ProcessResult result =
            run("--headless --more-pictures --explain " + others + " --keys '" + keys +
                "' --screenshot '" + file("shot.png").string() + "'");
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        expectRows(panelOf(file("shot.png")), {{11, " Milit\x84rriss (Horizontalriss)"},
                                               {14, "   x: 30.00\xF8   y: 60.00\xF8"},
                                               {17, "   x: 1.000   y: 1.000   z: 1.000"},
                                               {18, "   Summe der Quadrate: 3.000"},
                                               {19, " Schr\x84griss: keine normale Axonometrie"},
                                               {20, " isometrisch: alle drei gleich"}});
    }
}

}  // namespace
}  // namespace tessal::testing
