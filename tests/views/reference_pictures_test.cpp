// The views and the axonometry sweep of built-in and typed bodies, and the entry
// dialog, run headless and compared pixel for pixel with the pictures of the
// independent model in tests/reference/reference_screen.py (regenerate them with
// `python3 tests/reference/reference_screen.py`; `--faults` shows which evaluation
// faults change which typed-body pictures), and a few pixel lists that show the
// geometry of the views on their own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/screen_text.h"

namespace tessal::testing {
namespace {

struct Scenario {
    const char* name;
    // A typed body's dialog, typed_bodies/<name>.keys, from the title screen to the
    // magnification prompt; the keys follow it. Null for the built-in bodies.
    const char* typedBody;
    const char* keys;
};

// Each picture is the screen at the first wait that finds the script used up.
const Scenario scenarios[] = {
    {"octahedron_front_and_top_views", nullptr, "x1<Enter>1<Enter>"},
    {"octahedron_all_three_views", nullptr, "x1<Enter>1<Enter>a"},
    {"octahedron_sweep_to_the_end", nullptr, "x1<Enter>1<Enter>ab"},
    {"pyramid_front_and_top_views", nullptr, "x1<Enter>2<Enter>"},
    {"pyramid_all_three_views", nullptr, "x1<Enter>2<Enter>a"},
    {"pyramid_sweep_to_the_end", nullptr, "x1<Enter>2<Enter>ab"},
    {"cuboid_front_and_top_views", nullptr, "x1<Enter>3<Enter>"},
    {"cuboid_all_three_views", nullptr, "x1<Enter>3<Enter>a"},
    {"cuboid_sweep_to_the_end", nullptr, "x1<Enter>3<Enter>ab"},
    {"octahedron_halted_after_frame_12", nullptr, "x1<Enter>1<Enter>ab<wait 12>h"},
    {"octahedron_halted_after_frame_12_continued", nullptr, "x1<Enter>1<Enter>ab<wait 12>hw"},
    {"octahedron_halted_after_the_last_frame", nullptr, "x1<Enter>1<Enter>ab<wait 60>h"},
    {"octahedron_halted_after_the_last_frame_continued", nullptr, "x1<Enter>1<Enter>ab<wait 60>hw"},
    // The pyramid's apex reaches into the halt line, so the later frames cut the text.
    {"pyramid_halted_after_frame_1_continued", nullptr, "x1<Enter>2<Enter>ab<wait 1>hw"},
    // A two-digit xz moves the yz number under the apex: a later line crosses a digit.
    {"pyramid_halted_after_frame_57_continued", nullptr, "x1<Enter>2<Enter>ab<wait 57>hw"},
    // Nothing of the octahedron's sweep may be erased or drawn in the cuboid's.
    {"cuboid_after_the_octahedron", nullptr, "x1<Enter>1<Enter>ab<wait 61>m1<Enter>3<Enter>ab"},

    // The dialog's texts, the typed lines and the block at the typing position.
    {"two_points_one_edge_at_the_magnification_prompt", "two_points_one_edge", ""},
    // 20 points and 40 edges: the earliest lines have scrolled away.
    {"twenty_points_dialog_scrolled", "twenty_points", "-4"},

    // Typed bodies whose end points lie within a few units in the last place of a
    // half in the frames shown and in the views: one operation rounded differently
    // (fused multiply-add, double precision, another grouping of a product, the
    // single-precision sine) or a typed number rounded through a double moves a
    // line by a pixel. Frames 13 and 47 are those whose sinf or cosf is one unit
    // off. Many end points are exact halves, which round away from zero, as do the
    // point numbers 2.5, 7.5 and 11.5 (points 3, 8 and 12); point 0 is the origin.
    {"fourteen_points_all_three_views", "fourteen_points", "55<Enter>a"},
    {"fourteen_points_sweep_to_the_end", "fourteen_points", "55<Enter>ab"},
    {"fourteen_points_halted_after_frame_13", "fourteen_points", "55<Enter>ab<wait 13>h"},
    {"twenty_points_all_three_views", "twenty_points", "-45<Enter>a"},
    {"twenty_points_sweep_to_the_end", "twenty_points", "-45<Enter>ab"},
    {"twenty_points_halted_after_frame_47", "twenty_points", "-45<Enter>ab<wait 47>h"},
};

// The dialog of a typed body as its key script, or the empty text for a built-in one.
bool readDialog(const Scenario& scenario, std::string& dialog, std::string& problem) {
    dialog.clear();
    if (scenario.typedBody == nullptr) {
        return true;
    }
    const std::string path =
        std::string(TESSAL_FIXTURES) + "/typed_bodies/" + scenario.typedBody + ".keys";
    std::ifstream file(path);
    if (!file) {
        problem = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    dialog = text.str();
    return true;
}

// A picture file: 200 lines of 320 colour digits.
bool readPicture(const std::string& name, Framebuffer& picture, std::string& problem) {
    const std::string path = std::string(TESSAL_FIXTURES) + "/pictures/" + name + ".screen";
    std::ifstream file(path);
    if (!file) {
        problem = "cannot read " + path;
        return false;
    }
    std::string line;
    for (int row = 0; row < screenHeight; ++row) {
        if (!std::getline(file, line) || line.size() != screenWidth) {
            problem = path + ": row " + std::to_string(row) + " is missing or not 320 wide";
            return false;
        }
        for (int column = 0; column < screenWidth; ++column) {
            const char digit = line[column];
            if (digit < '0' || digit > '3') {
                problem = path + ": a pixel that is not a colour 0..3";
                return false;
            }
            picture.pixels[row][column] = static_cast<std::uint8_t>(digit - '0');
        }
    }
    return true;
}

::testing::AssertionResult samePicture(const Framebuffer& expected, const Framebuffer& actual) {
    int differences = 0;
    std::ostringstream first;
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            if (expected.at(column, row) == actual.at(column, row)) {
                continue;
            }
            if (++differences <= 12) {
                first << "\n  (column " << column << ", row " << row << "): expected "
                      << int{expected.at(column, row)} << ", actual "
                      << int{actual.at(column, row)};
            }
        }
    }
    if (differences == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << differences << " pixels differ; the first ones:" << first.str();
}

// Names the scenario by its keys in the test log instead of its bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    if (scenario.typedBody != nullptr) {
        *out << scenario.typedBody << ".keys, then ";
    }
    *out << scenario.keys;
}

class ReferencePicture : public ::testing::TestWithParam<Scenario> {};

TEST_P(ReferencePicture, MatchesTheModelPixelForPixel) {
    Framebuffer expected;
    std::string dialog;
    std::string problem;
    ASSERT_TRUE(readPicture(GetParam().name, expected, problem)) << problem;
    ASSERT_TRUE(readDialog(GetParam(), dialog, problem)) << problem;
    const RunResult run = runKeys(dialog + GetParam().keys);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(samePicture(expected, run.finalPicture)) << "keys: " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(ViewsAndSweep, ReferencePicture, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& scenario) {
                             return std::string(scenario.param.name);
                         });

struct Pixel {
    int column;
    int row;
    int colour;
};

void expectPixels(const Framebuffer& picture, std::initializer_list<Pixel> pixels) {
    for (const Pixel& pixel : pixels) {
        EXPECT_EQ(picture.at(pixel.column, pixel.row), pixel.colour)
            << "at (" << pixel.column << ", " << pixel.row << ")";
    }
}

TEST(FrontView, OctahedronIsADiamondWithCornersOnTheQuarterCentreLines) {
    const RunResult run = runKeys("x1<Enter>1<Enter>");
    // Corners at columns 40 and 120 on row 50, rows 10 and 90 on column 80, and
    // nothing beyond them; the centre is where both diagonals meet.
    expectPixels(run.finalPicture, {{40, 50, 3},
                                    {120, 50, 3},
                                    {80, 10, 3},
                                    {80, 90, 3},
                                    {80, 50, 3},
                                    {39, 50, 0},
                                    {121, 50, 0},
                                    {80, 9, 0},
                                    {80, 91, 0}});
    // The axes meet one column left of the centre and one row below it.
    expectPixels(run.finalPicture,
                 {{79, 51, 2}, {79, 95, 2}, {79, 0, 2}, {5, 51, 2}, {155, 51, 2}});
}

TEST(SideView, HorizontalAxisEndsOnTheLastColumnWithBothStrokesFromThere) {
    const RunResult run = runKeys("x1<Enter>1<Enter>a");
    // The tip at column 320 lands on 319; the strokes step from there to 5 columns back.
    expectPixels(run.finalPicture, {{165, 51, 2},
                                    {319, 51, 2},
                                    {318, 52, 2},
                                    {317, 53, 2},
                                    {316, 53, 2},
                                    {315, 54, 2},
                                    {318, 50, 2},
                                    {317, 49, 2},
                                    {316, 49, 2},
                                    {315, 48, 2},
                                    {164, 51, 0}});
}

TEST(TopView, CuboidVerticalEdgesAreSinglePixelsOnItsCorners) {
    const RunResult run = runKeys("x1<Enter>3<Enter>");
    // Corners (80, 150), (80, 165), (110, 165), (110, 150); the edges along the line
    // of sight add no pixel to the outline of 2 x (31 + 16) - 4.
    expectPixels(run.finalPicture,
                 {{80, 150, 3}, {80, 165, 3}, {110, 165, 3}, {110, 150, 3}, {81, 151, 0}});
    EXPECT_EQ(countPixels(run.finalPicture, 0, 100, 159, 191, 3), 90);
}

TEST(AxonometrySweep, EraseOfAnOldEdgeLeavesAGapInANewerOne) {
    const RunResult run = runKeys("x1<Enter>1<Enter>ab");
    // Frame 60 draws edge 1 along row 150 from column 200; erasing frame 59's
    // edge 4 afterwards clears the pixel where that old line crossed it.
    expectPixels(run.finalPicture, {{200, 150, 2}, {201, 150, 0}, {202, 150, 2}});
}

TEST(AxonometrySweep, HaltLineShowsTheAxisAnglesOfTheFrame) {
    EXPECT_EQ(textRow(runKeys("x1<Enter>1<Enter>ab<wait 12>h").finalPicture, 13),
              "   Achsenwinkel: xz= 138   yz= 102");
    EXPECT_EQ(textRow(runKeys("x1<Enter>1<Enter>ab<wait 60>h").finalPicture, 13),
              "   Achsenwinkel: xz= 90   yz= 150");
}

}  // namespace
}  // namespace tessal::testing
