// The dialog in which the user types a body (program selection 2), run
// headless from key scripts: its rows, what it stores, the entries it asks
// for again, and how the views draw what was typed, down to the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "backends/headless_backend.h"
#include "backends/layers/scripted_backend.h"
#include "base/program_stop.h"
#include "bodies/body.h"
#include "flow/program.h"
#include "keys/key_script.h"
#include "screen/graphics_screen.h"
#include "support/screen_text.h"

namespace tessal {
namespace {

using testing::bodyAfterKeys;
using testing::countPixels;
using testing::expectRows;
using testing::runKeys;
using testing::textRow;

const std::string toTheEntry = "x2<Enter>";

// The keys for a row of typed numbers, each ended with Enter.
std::string typed(std::initializer_list<const char*> entries) {
    std::string keys;
    for (const char* entry : entries) {
        keys += entry;
        keys += "<Enter>";
    }
    return keys;
}

// A line entry waiting for its first key: the prompt, then the block that
// marks the typing position.
void expectWaitingPrompt(const Framebuffer& picture, int row, const std::string& prompt) {
    const std::string text = textRow(picture, row);
    EXPECT_EQ(text.substr(0, prompt.size()), prompt) << "row " << row;
    EXPECT_EQ(text.size(), prompt.size() + 1) << "row " << row << ": " << text;
}

TEST(FreeBodyEntry, DialogForTwoPointsAndOneEdge) {
    const RunResult run =
        runKeys(toTheEntry + typed({"2", "1", "1", "2", "3", "4", "5", "6", "1", "2"}));
    EXPECT_EQ(run.exitStatus, 0);
    expectRows(run.finalPicture, {{1, "ANZAHL DER PUNKTE:? 2"},
                                  {2, "ANZAHL DER KANTEN:? 1"},
                                  {3, "PUNKT 1 X,Y,Z"},
                                  {4, "? 1"},
                                  {5, "? 2"},
                                  {6, "? 3"},
                                  {7, "PUNKT 2 X,Y,Z"},
                                  {8, "? 4"},
                                  {9, "? 5"},
                                  {10, "? 6"},
                                  {11, "KANTE  1"},
                                  {12, "? 1"},
                                  {13, "? 2"},
                                  {14, ""},
                                  {15, "Waehle den Vergroesserungsfaktor so,dass"},
                                  {16, ""},
                                  {17, "Vergroesserungsf. mal Koordinate<=50 ist"},
                                  {18, ""}});
    expectWaitingPrompt(run.finalPicture, 19, "Vergroesserungsfaktor? ");
    for (int row = 20; row <= 25; ++row) {
        EXPECT_EQ(textRow(run.finalPicture, row), "") << "row " << row;
    }

    const Body body =
        bodyAfterKeys(toTheEntry + typed({"2", "1", "1", "2", "3", "4", "5", "6", "1", "2", "7"}));
    EXPECT_EQ(body.pointCount, 2.0f);
    EXPECT_EQ(body.edgeCount, 1.0f);
    EXPECT_EQ(body.pointX[1], 1.0f);
    EXPECT_EQ(body.pointY[1], 2.0f);
    EXPECT_EQ(body.pointZ[1], 3.0f);
    EXPECT_EQ(body.pointX[2], 4.0f);
    EXPECT_EQ(body.pointY[2], 5.0f);
    EXPECT_EQ(body.pointZ[2], 6.0f);
    EXPECT_EQ(body.edgeStart[1], 1.0f);
    EXPECT_EQ(body.edgeEnd[1], 2.0f);
    EXPECT_EQ(body.magnification, 7.0f);
}

TEST(FreeBodyEntry, LongDialogScrollsItsEarliestLinesAway) {
    // Five points (point i typed as i1, i2, i3) and three edges: 37 lines,
    // the last on row 24, so line n stands on row n - 13.
    const RunResult run = runKeys(toTheEntry + typed({"5", "3"}) +
                                  typed({"11", "12", "13", "21", "22", "23", "31", "32", "33"}) +
                                  typed({"41", "42", "43", "51", "52", "53"}) +
                                  typed({"1", "2", "2", "3", "3", "4"}));
    expectRows(run.finalPicture,
               {{1, "? 33"},      {2, "PUNKT 4 X,Y,Z"},
                {3, "? 41"},      {4, "? 42"},
                {5, "? 43"},      {6, "PUNKT 5 X,Y,Z"},
                {7, "? 51"},      {8, "? 52"},
                {9, "? 53"},      {10, "KANTE  1"},
                {11, "? 1"},      {12, "? 2"},
                {13, "KANTE  2"}, {14, "? 2"},
                {15, "? 3"},      {16, "KANTE  3"},
                {17, "? 3"},      {18, "? 4"},
                {19, ""},         {20, "Waehle den Vergroesserungsfaktor so,dass"},
                {21, ""},         {22, "Vergroesserungsf. mal Koordinate<=50 ist"},
                {23, ""},         {25, ""}});
    expectWaitingPrompt(run.finalPicture, 24, "Vergroesserungsfaktor? ");
}

TEST(FreeBodyEntry, CountBelowOneAsksForNoPoint) {
    for (const char* count : {"0", "-3", "0.9"}) {
        const RunResult run = runKeys(toTheEntry + typed({count, "1"}));
        EXPECT_EQ(textRow(run.finalPicture, 1), std::string("ANZAHL DER PUNKTE:? ") + count);
        expectRows(run.finalPicture, {{2, "ANZAHL DER KANTEN:? 1"}, {3, "KANTE  1"}});
        expectWaitingPrompt(run.finalPicture, 4, "? ");
    }
}

TEST(FreeBodyEntry, FractionalPointCountAsksForItsWholePart) {
    const std::string keys = toTheEntry + typed({"2.5", "0", "1", "2", "3", "4", "5", "6"});
    const RunResult run = runKeys(keys);
    expectRows(run.finalPicture, {{1, "ANZAHL DER PUNKTE:? 2.5"},
                                  {2, "ANZAHL DER KANTEN:? 0"},
                                  {3, "PUNKT 1 X,Y,Z"},
                                  {7, "PUNKT 2 X,Y,Z"},
                                  {10, "? 6"},
                                  {11, ""},
                                  {12, "Waehle den Vergroesserungsfaktor so,dass"}});
    // Stored as typed.
    EXPECT_EQ(bodyAfterKeys(keys).pointCount, 2.5f);
}

TEST(FreeBodyEntry, CountsBeyondTheRecordAreAskedAgainOnTheNextRow) {
    const std::string keys = toTheEntry + typed({"21", "1E30", "20.9", "41", "100", "40.5"});
    const RunResult run = runKeys(keys);
    EXPECT_EQ(run.exitStatus, 0);
    expectRows(run.finalPicture, {{1, "ANZAHL DER PUNKTE:? 21"},
                                  {2, "ANZAHL DER PUNKTE:? 1E30"},
                                  {3, "ANZAHL DER PUNKTE:? 20.9"},
                                  {4, "ANZAHL DER KANTEN:? 41"},
                                  {5, "ANZAHL DER KANTEN:? 100"},
                                  {6, "ANZAHL DER KANTEN:? 40.5"},
                                  {7, "PUNKT 1 X,Y,Z"}});
    expectWaitingPrompt(run.finalPicture, 8, "? ");
    const Body body = bodyAfterKeys(keys);
    EXPECT_EQ(body.pointCount, 20.9f);
    EXPECT_EQ(body.edgeCount, 40.5f);

    // A refused count is not stored.
    expectWaitingPrompt(runKeys(toTheEntry + typed({"21"})).finalPicture, 2,
                        "ANZAHL DER PUNKTE:? ");
    EXPECT_EQ(bodyAfterKeys(toTheEntry + typed({"21"})).pointCount, 0.0f);
    EXPECT_EQ(bodyAfterKeys(toTheEntry + typed({"1", "41"})).edgeCount, 0.0f);
}

TEST(FreeBodyEntry, PointNumbersThatDoNotRoundIntoTheSlotsAreAskedAgain) {
    // Refused: -1, 20.6, 1E30, -0.5 (rounds to -1) and 20.5 (rounds to 21).
    const std::string keys = toTheEntry + typed({"1", "1", "0", "0", "0"}) +
                             typed({"-1", "20.6", "1E30", "-0.5", "-0.4", "20.5", "20.49"});
    const RunResult run = runKeys(keys);
    EXPECT_EQ(run.exitStatus, 0);
    expectRows(run.finalPicture, {{7, "KANTE  1"},
                                  {8, "? -1"},
                                  {9, "? 20.6"},
                                  {10, "? 1E30"},
                                  {11, "? -0.5"},
                                  {12, "? -0.4"},
                                  {13, "? 20.5"},
                                  {14, "? 20.49"},
                                  {15, ""},
                                  {16, "Waehle den Vergroesserungsfaktor so,dass"}});
    const Body body = bodyAfterKeys(keys);
    EXPECT_EQ(body.edgeStart[1], -0.4f);
    EXPECT_EQ(body.edgeEnd[1], 20.49f);

    // A refused number is not stored.
    const std::string refused = toTheEntry + typed({"1", "1", "0", "0", "0", "1", "21"});
    expectWaitingPrompt(runKeys(refused).finalPicture, 10, "? ");
    EXPECT_EQ(bodyAfterKeys(refused).edgeEnd[1], 0.0f);
}

struct Pixel {
    int column;
    int row;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    return out << "(" << pixel.column << "," << pixel.row << ")";
}

using Pixels = std::set<Pixel>;

// The pixels of a horizontal, vertical or diagonal line, the only kinds of
// line whose pixels need no stepping rule to be known.
Pixels straightLine(Pixel from, Pixel to) {
    const int columns = std::abs(to.column - from.column);
    const int rows = std::abs(to.row - from.row);
    EXPECT_TRUE(columns == 0 || rows == 0 || columns == rows);
    const int columnStep = (to.column > from.column) - (to.column < from.column);
    const int rowStep = (to.row > from.row) - (to.row < from.row);
    Pixels pixels;
    for (int i = 0; i <= std::max(columns, rows); ++i) {
        pixels.insert({from.column + i * columnStep, from.row + i * rowStep});
    }
    return pixels;
}

Pixels joined(std::initializer_list<Pixels> parts) {
    Pixels all;
    for (const Pixels& part : parts) {
        all.insert(part.begin(), part.end());
    }
    return all;
}

// The pixels of one colour in a rectangle (inclusive bounds).
Pixels pixelsOf(const Framebuffer& picture, int left, int top, int right, int bottom, int colour) {
    Pixels pixels;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (picture.at(column, row) == colour) {
                pixels.insert({column, row});
            }
        }
    }
    return pixels;
}

// A typed body and the edge pixels (colour 3) of its three views. The run
// stops at the wait after the side view, before the sweep draws anything.
struct ViewsCase {
    const char* what;
    std::string keysBefore;  // from the program-selection menu to the entry
    std::string entry;       // counts, points, edges and magnification
    Pixels front;            // top-left quarter, drawing origin (80, 50)
    Pixels top;              // bottom-left quarter above row 25, origin (80, 150)
    Pixels side;             // top-right quarter, origin (240, 50)
};

void expectViews(const ViewsCase& view) {
    SCOPED_TRACE(view.what);
    const RunResult run = runKeys("x" + view.keysBefore + "2<Enter>" + view.entry + "a");
    EXPECT_EQ(run.exitStatus, 0);
    const Framebuffer& picture = run.finalPicture;
    EXPECT_EQ(textRow(picture, 25), "  Kreuzriss, weiter:bel. Taste druecken");
    EXPECT_EQ(pixelsOf(picture, 0, 0, 159, 99, 3), view.front);
    EXPECT_EQ(pixelsOf(picture, 0, 100, 159, 191, 3), view.top);
    EXPECT_EQ(pixelsOf(picture, 160, 0, 319, 99, 3), view.side);
    EXPECT_EQ(pixelsOf(picture, 160, 100, 319, 191, 3), Pixels{});
}

TEST(FreeBodyViews, PointNumberZeroJoinsTheEdgeToTheDrawingOrigin) {
    // One point (0, 1, 1) and the edge 0-1, magnification 10.
    expectViews({"edge from point 0", "", typed({"1", "1", "0", "1", "1", "0", "1", "10"}),
                 straightLine({80, 50}, {90, 40}), straightLine({80, 150}, {90, 150}),
                 straightLine({240, 50}, {240, 40})});
    // -0.4 rounds to 0 as well.
    expectViews({"edge from point -0.4", "", typed({"1", "1", "0", "1", "1", "-0.4", "1", "10"}),
                 straightLine({80, 50}, {90, 40}), straightLine({80, 150}, {90, 150}),
                 straightLine({240, 50}, {240, 40})});
}

// Turned by 180 degrees about a view's drawing origin.
Pixels mirrored(const Pixels& pixels, Pixel origin) {
    Pixels turned;
    for (const Pixel& pixel : pixels) {
        turned.insert({2 * origin.column - pixel.column, 2 * origin.row - pixel.row});
    }
    return turned;
}

TEST(FreeBodyViews, NegativeMagnificationTurnsEachViewAboutItsOrigin) {
    // The edge 0-1 to the point (0, 1, 1).
    const std::string fromOrigin = typed({"1", "1", "0", "1", "1", "0", "1"});
    const Pixels front = straightLine({80, 50}, {90, 40});
    const Pixels top = straightLine({80, 150}, {90, 150});
    const Pixels side = straightLine({240, 50}, {240, 40});
    expectViews(
        {"from the origin, magnification 10", "", fromOrigin + typed({"10"}), front, top, side});
    expectViews({"from the origin, magnification -10", "", fromOrigin + typed({"-10"}),
                 mirrored(front, {80, 50}), mirrored(top, {80, 150}), mirrored(side, {240, 50})});

    // The edge from (1, 2, 3) to (2, 3, 4), clear of every origin.
    const std::string offOrigin = typed({"2", "1", "1", "2", "3", "2", "3", "4", "1", "2"});
    const Pixels frontOff = straightLine({100, 20}, {110, 10});
    const Pixels topOff = straightLine({100, 160}, {110, 170});
    const Pixels sideOff = straightLine({250, 20}, {260, 10});
    expectViews({"off the origin, magnification 10", "", offOrigin + typed({"10"}), frontOff,
                 topOff, sideOff});
    expectViews({"off the origin, magnification -10", "", offOrigin + typed({"-10"}),
                 mirrored(frontOff, {80, 50}), mirrored(topOff, {80, 150}),
                 mirrored(sideOff, {240, 50})});
}

TEST(FreeBodyViews, MagnificationZeroDrawsEveryEdgeAsTheOriginPixel) {
    // Points (1, 2, 3) and (-2, 1, -1), edges 1-2 and 2-1.
    expectViews({"magnification 0",
                 "",
                 typed({"2", "2", "1", "2", "3", "-2", "1", "-1", "1", "2", "2", "1", "0"}),
                 {{80, 50}},
                 {{80, 150}},
                 {{240, 50}}});
}

TEST(FreeBodyViews, FractionalPointNumbersRoundHalvesAwayFromZero) {
    // Points (0, 0, 0), (0, 1, 0), (0, 0, 1); edges 1-2.4 (to point 2) and
    // 1-2.5 (to point 3), magnification 10.
    const std::string entry = typed(
        {"3", "2", "0", "0", "0", "0", "1", "0", "0", "0", "1", "1", "2.4", "1", "2.5", "10"});
    expectViews({"2.4 and 2.5", "", entry,
                 joined({straightLine({80, 50}, {90, 50}), straightLine({80, 50}, {80, 40})}),
                 straightLine({80, 150}, {90, 150}), straightLine({240, 50}, {240, 40})});
    const Body body = bodyAfterKeys(toTheEntry + entry);
    EXPECT_EQ(body.edgeEnd[1], 2.4f);  // stored as typed
    EXPECT_EQ(body.edgeEnd[2], 2.5f);
}

TEST(FreeBodyViews, EdgeToASlotAboveTheCountUsesWhatTheSlotHolds) {
    // One point (2, 2, 2) and the edge 1-7, magnification 10.
    const std::string entry = typed({"1", "1", "2", "2", "2", "1", "7", "10"});
    // Slot 7 still holds the cuboid's point 7, (1, 2, 3).
    expectViews({"after the cuboid", "1<Enter>3<Enter>ab<wait 61>m", entry,
                 straightLine({100, 30}, {100, 20}), straightLine({100, 170}, {100, 160}),
                 straightLine({260, 30}, {250, 20})});
    // No body has used slot 7 yet: it holds the origin.
    expectViews({"first body", "", entry, straightLine({100, 30}, {80, 50}),
                 straightLine({100, 170}, {80, 150}), straightLine({260, 30}, {240, 50})});
}

TEST(FreeBodyViews, EndPointOutsideTheScreenIsMovedOntoItsEdge) {
    // The edge 0-1 to (0, 30, 3) at magnification 10 ends at column 380.
    const RunResult run =
        runKeys(toTheEntry + typed({"1", "1", "0", "30", "3", "0", "1", "10"}) + "a");
    const Framebuffer& picture = run.finalPicture;
    // Front view: from (80, 50) to (380, 20), moved to (319, 20). Cut off at
    // the edge instead, the line would leave the screen at row 26.
    EXPECT_EQ(picture.at(80, 50), 3);
    EXPECT_EQ(picture.at(319, 20), 3);
    EXPECT_NE(picture.at(319, 26), 3);
    EXPECT_EQ(countPixels(picture, 319, 0, 319, 99, 3), 1);
    // Top view: from (80, 150) to (380, 150), moved to (319, 150), straight
    // through the sweep's empty quarter.
    EXPECT_EQ(countPixels(picture, 80, 150, 319, 150, 3), 240);
    EXPECT_EQ(countPixels(picture, 0, 100, 319, 191, 3), 240);
}

TEST(FreeBodyViews, EdgeCountBelowOneDrawsOnlyTheAxisCrosses) {
    for (const char* count : {"0", "-2", "0.5"}) {
        SCOPED_TRACE(count);
        const RunResult run = runKeys(toTheEntry + typed({"1", count, "1", "1", "1", "10"}) + "ab");
        EXPECT_EQ(run.exitStatus, 0);
        const Framebuffer& picture = run.finalPicture;
        // Edges are drawn in colour 3, the crosses in colour 2; row 25 holds
        // the status text.
        EXPECT_EQ(countPixels(picture, 0, 0, 319, 191, 3), 0);
        for (const auto& [column, row] : {std::pair{79, 51}, {79, 149}, {239, 51}}) {
            EXPECT_EQ(picture.at(column, row), 2) << column << "," << row;
        }
        // Nothing in the sweep's quarter either.
        EXPECT_EQ(countPixels(picture, 160, 100, 319, 191, 0), 160 * 92);
        EXPECT_EQ(textRow(picture, 25), "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
    }
}

TEST(FreeBodyViews, HugeValuesAreDrawnAndSweptWithoutOverflow) {
    // One point and the edge 0-1; the products reach infinity or come near
    // it, and every end point lands on the top-right corner.
    const char* const bodies[][4] = {
        {"0", "1E30", "1E30", "1E30"},
        {"0", "1E30", "1E30", "1"},
        {"0", "1", "1", "1E30"},
    };
    Framebuffer first;
    bool isFirst = true;
    for (const auto& [x, y, z, magnification] : bodies) {
        SCOPED_TRACE(std::string(y) + " at magnification " + magnification);
        const RunResult run =
            runKeys(toTheEntry + typed({"1", "1", x, y, z, "0", "1", magnification}) + "ab");
        EXPECT_EQ(run.exitStatus, 0);
        const Framebuffer& picture = run.finalPicture;
        EXPECT_EQ(textRow(picture, 25), "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
        // The front view's edge ends at (319, 0), the side view's at (240, 0).
        EXPECT_EQ(picture.at(80, 50), 3);
        EXPECT_EQ(picture.at(240, 0), 3);
        // The last frame of the sweep: (240, 150) to the corner.
        EXPECT_EQ(picture.at(240, 150), 2);
        EXPECT_EQ(picture.at(319, 0), 2);
        // The same picture, whichever of the values is huge.
        if (isFirst) {
            first = picture;
            isFirst = false;
        } else {
            EXPECT_EQ(std::memcmp(picture.pixels, first.pixels, sizeof first.pixels), 0);
        }
    }
}

}  // namespace
}  // namespace tessal
