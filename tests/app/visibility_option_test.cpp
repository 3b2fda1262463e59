// --visibility in headless runs of the real program: the views change only
// at the pixels of hidden edges, every recorded sweep frame shows exactly
// its own edges, and a body the rule refuses keeps the plain picture with
// one line on standard error. Expected pixels are stepped here from the
// body's geometry, with the hidden edges worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_process.h"
#include "views/sweep_constants.h"
#include "views/sweep_frame.h"

namespace tessal::testing {
namespace {

using PixelSet = std::set<std::pair<int, int>>;  // (column, row)

// A line's pixels in the order stepped: the ends rounded halves away from
// zero and held on the screen, the longer axis stepped one pixel at a time.
std::vector<std::pair<int, int>> linePixels(float x1, float y1, float x2, float y2) {
    const auto onScreen = [](float value, int last) {
        return value < 0.0f                       ? 0
               : value > static_cast<float>(last) ? last
                                                  : static_cast<int>(std::round(value));
    };
    int column = onScreen(x1, 319), row = onScreen(y1, 199);
    const int toColumn = onScreen(x2, 319), toRow = onScreen(y2, 199);
    const int width = std::abs(toColumn - column), height = std::abs(toRow - row);
    const bool wide = width >= height;
    const int longer = wide ? width : height, shorter = wide ? height : width;
    const int columnStep = toColumn >= column ? 1 : -1, rowStep = toRow >= row ? 1 : -1;
    std::vector<std::pair<int, int>> pixels;
    for (int i = 0, e = longer / 2; i <= longer; ++i) {
        pixels.emplace_back(column, row);
        e += shorter;
        if (e >= longer) {
            e -= longer;
            (wide ? row : column) += wide ? rowStep : columnStep;
        }
        (wide ? column : row) += wide ? columnStep : rowStep;
    }
    return pixels;
}

// Solid, or dashed: of every six pixels from the first point, four drawn.
void addLine(PixelSet& pixels, float x1, float y1, float x2, float y2, bool dashed) {
    const auto line = linePixels(x1, y1, x2, y2);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!dashed || i % 6 < 4) {
            pixels.insert(line[i]);
        }
    }
}

PixelSet pixelsDiffering(const Framebuffer& a, const Framebuffer& b) {
    PixelSet pixels;
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            if (a.pixels[row][column] != b.pixels[row][column]) {
                pixels.emplace(column, row);
            }
        }
    }
    return pixels;
}

class VisibilityOption : public ProgramProcess {
protected:
    Framebuffer screenshotOf(const std::string& keys, const std::string& options,
                             ProcessResult* result = nullptr) {
        const ProcessResult run =
            this->run(options + " --headless --keys '" + writeKeys(keys).string() +
                      "' --screenshot '" + file("shot.png").string() + "'");
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        if (result != nullptr) {
            *result = run;
        }
        Framebuffer picture;
        PngFacts facts;
        EXPECT_TRUE(readPngScreenshot(file("shot.png").string(), picture, facts));
        return picture;
    }
};

// A tetrahedron with its edge 1-2 upright in front (x = 1) and its edge 3-4
// level behind (x = -1), magnification 40: in the front view a diamond
// with both diagonals, of which 3-4, from (120, 50) to (40, 50), lies on
// the two faces that turn away and is hidden; in the top and side views
// every edge lies on a face seen from the front or edge-on.
constexpr const char* tetrahedronKeys =
    "x2<Enter>4<Enter>6<Enter>"
    "1<Enter>0<Enter>1<Enter>1<Enter>0<Enter>-1<Enter>"
    "-1<Enter>1<Enter>0<Enter>-1<Enter>-1<Enter>0<Enter>"
    "1<Enter>2<Enter>3<Enter>4<Enter>1<Enter>3<Enter>1<Enter>4<Enter>"
    "2<Enter>3<Enter>2<Enter>4<Enter>40<Enter>a";

TEST_F(VisibilityOption, TheViewsDifferOnlyInTheGapsOfHiddenEdges) {
    const Framebuffer plain = screenshotOf(tetrahedronKeys, "");
    const Framebuffer dashed = screenshotOf(tetrahedronKeys, "--visibility");
    // Along row 50 from column 120 leftwards, pixels 4, 5, 10, 11, ... are
    // left out, except pixel 40 at column 80, where the visible 1-2 crosses.
    PixelSet gaps;
    for (int i = 0; i <= 80; ++i) {
        if (i % 6 >= 4 && i != 40) {
            gaps.emplace(120 - i, 50);
        }
    }
    EXPECT_EQ(pixelsDiffering(plain, dashed), gaps);
    for (const auto& [column, row] : gaps) {
        EXPECT_EQ(plain.pixels[row][column], 3);
        // The front view's upright axis shows through at column 79.
        EXPECT_EQ(dashed.pixels[row][column], column == 79 ? 2 : 0) << column;
    }
}

TEST_F(VisibilityOption, BuiltInBodiesHideEdgesOnlyBehindVisibleOnesInTheViews) {
    // The octahedron's hidden edges in each view lie exactly on visible
    // ones; the cuboid's faces are all seen face-on or edge-on.
    for (const char* keys : {"x1<Enter>1<Enter>a", "x1<Enter>2<Enter>a", "x1<Enter>3<Enter>a"}) {
        SCOPED_TRACE(keys);
        EXPECT_EQ(pixelsDiffering(screenshotOf(keys, ""), screenshotOf(keys, "--visibility")),
                  PixelSet{});
    }
}

// The octahedron's hidden edges (see the table of the visibility's tests):
// the four at point 3 up to frame 11, the three of the face (-, -, -) from
// frame 12 to 48, the four at point 4 from frame 49.
bool hiddenInFrame(int w, int edge) {
    const std::set<int> early{2, 3, 7, 11}, middle{3, 11, 12}, late{3, 4, 8, 12};
    return (w <= 11 ? early : w <= 48 ? middle : late).count(edge) != 0;
}

// A body as the sweep draws it: its points (0 the origin) and edges.
struct SweptBody {
    std::vector<std::array<float, 3>> points;
    std::vector<std::pair<int, int>> edges;  // edge k at k - 1
    float magnification;
};

const SweptBody octahedron{
    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
    {{1, 2},
     {2, 3},
     {3, 4},
     {4, 1},
     {1, 5},
     {2, 5},
     {3, 5},
     {4, 5},
     {1, 6},
     {2, 6},
     {3, 6},
     {4, 6}},
    40.0f};

// Sweep frame W of the body as its edges give it, in colour 2: the images
// by the frame's ratios, hidden edges dashed.
PixelSet sweepFrameOf(const SweptBody& body, int w, bool (*hidden)(int w, int edge)) {
    const SweepFrame f = computeSweepFrame(sweepConstantsAtStartUp, static_cast<float>(w));
    const auto column = [&](int p) {
        const auto& [x, y, z] = body.points[p];
        const float u = (-x) * f.ux * f.ca + y * f.uy * f.cb;
        return u * body.magnification + 240.0f;
    };
    const auto row = [&](int p) {
        const auto& [x, y, z] = body.points[p];
        const float v = z * f.uz - x * f.ux * f.sa - y * f.uy * f.sb;
        return 150.0f - v * body.magnification;
    };
    PixelSet pixels;
    for (std::size_t k = 1; k <= body.edges.size(); ++k) {
        const auto [s, e] = body.edges[k - 1];
        addLine(pixels, column(s), row(s), column(e), row(e), hidden(w, static_cast<int>(k)));
    }
    return pixels;
}

PixelSet sweepPixels(const Framebuffer& picture) {
    PixelSet pixels;
    for (int row = 100; row < screenHeight; ++row) {
        for (int column = 160; column < screenWidth; ++column) {
            if (picture.pixels[row][column] == 2) {
                pixels.emplace(column, row);
            }
        }
    }
    return pixels;
}

// The recorded sweep's pictures, the sweep quarter's colour 2 of each, are
// the body's frames 0 to 60 in turn; returns the numbers of the frames
// that differ from the one before them.
std::vector<int> expectRecordedFrames(const fs::path& recording, const SweptBody& body,
                                      bool (*hidden)(int w, int edge)) {
    std::vector<GifFrame> frames;
    bool loops = false;
    EXPECT_TRUE(readGif(recording.string(), frames, loops));
    // A picture the same as the one before stands on in the recording, so
    // frames that repeat the one before them (near either end, where the
    // turn moves no pixel) are one frame of it.
    std::vector<PixelSet> recorded, expected;
    std::vector<int> steps;
    for (const GifFrame& frame : frames) {
        PixelSet pixels = sweepPixels(frame.picture);
        if (recorded.empty() || pixels != recorded.back()) {
            recorded.push_back(std::move(pixels));
        }
    }
    for (int w = 0; w <= 60; ++w) {
        PixelSet pixels = sweepFrameOf(body, w, hidden);
        if (expected.empty() || pixels != expected.back()) {
            expected.push_back(std::move(pixels));
            steps.push_back(w);
        }
    }
    EXPECT_EQ(recorded.size(), expected.size());
    for (std::size_t i = 0; i < expected.size() && i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i], expected[i]) << "W = " << steps[i];
    }
    return steps;
}

TEST_F(VisibilityOption, EveryRecordedFrameShowsExactlyItsOwnEdges) {
    const ProcessResult run =
        this->run("--headless --visibility --keys '" +
                  writeKeys("<record off>x1<Enter>1<Enter>ab<record on>").string() +
                  "' --record '" + file("sweep.gif").string() + "'");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<int> steps =
        expectRecordedFrames(file("sweep.gif"), octahedron, hiddenInFrame);
    // Frames 11 and 12 differ in which edges are hidden.
    EXPECT_NE(std::find(steps.begin(), steps.end(), 12), steps.end());
}

// Four points in one plane, and a diagonal: the rule does not apply,
// every edge stays solid, the views are those without the option, and
// every sweep frame shows exactly its own edges.
constexpr const char* squareKeys =
    "x2<Enter>4<Enter>5<Enter>"
    "0<Enter>-1<Enter>-1<Enter>0<Enter>1<Enter>-1<Enter>"
    "0<Enter>1<Enter>1<Enter>0<Enter>-1<Enter>1<Enter>"
    "1<Enter>2<Enter>2<Enter>3<Enter>3<Enter>4<Enter>4<Enter>1<Enter>1<Enter>3<Enter>"
    "30<Enter>";

const SweptBody square{{{0, 0, 0}, {0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}},
                       {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}},
                       30.0f};

bool neverHidden(int, int) {
    return false;
}

TEST_F(VisibilityOption, ARefusedBodyKeepsEveryEdgeSolidAndSaysWhyOnce) {
    const std::string views = std::string(squareKeys) + "a";
    EXPECT_EQ(pixelsDiffering(screenshotOf(views, ""), screenshotOf(views, "--visibility")),
              PixelSet{});
    const ProcessResult run =
        this->run("--headless --visibility --keys '" +
                  writeKeys("<record off>" + std::string(squareKeys) + "ab<record on>").string() +
                  "' --record '" + file("sweep.gif").string() + "'");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err,
              "tessalvorkantion: --visibility: every edge drawn solid: all points lie in one "
              "plane\n");
    expectRecordedFrames(file("sweep.gif"), square, neverHidden);
    // A convex body: nothing to say.
    ProcessResult convex;
    screenshotOf("x1<Enter>1<Enter>ab", "--visibility", &convex);
    EXPECT_EQ(convex.err, "");
}

}  // namespace
}  // namespace tessal::testing
