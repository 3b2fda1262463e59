// The numbers behind the axonometry sweep (constants, each frame's angles,
// divisors and ratios, sine and cosine, the halt line) and which keys the
// sweep obeys in which state, in headless runs of the whole program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "bodies/body.h"
#include "flow/program.h"
#include "screen/graphics_screen.h"
#include "support/program_state.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"
#include "views/axonometry_sweep.h"
#include "views/sweep_frame.h"

namespace tessal {
namespace {

using testing::runKeys;
using testing::runUntilTheKeysEnd;
using testing::ScriptedScreen;
using testing::textRow;

// The constants exactly as start-up sets them: a program run that stops at
// the title screen's wait for a key.
SweepConstants startUpConstants() {
    ScriptedScreen noKeys;
    Program program(noKeys.screen);
    runUntilTheKeysEnd(program);
    return ProgramState::sweepConstants(program);
}

TEST(SweepConstants, StartUpSetsTheSingleRoundedValues) {
    const SweepConstants constants = startUpConstants();
    EXPECT_EQ(static_cast<double>(constants.degreeToRadian), 0.01745329238474369);
    EXPECT_EQ(static_cast<double>(constants.alphaStart), 60.0 + 131.0 / 131072.0);
    EXPECT_EQ(static_cast<double>(constants.betaStart), 0.0010000000474974513);
    EXPECT_EQ(constants.sweepEnd, 60.0f);
}

struct FrameTableRow {
    int sweepStep;
    double alphaDegrees, betaDegrees;
    double ux, uy, uz;
};

TEST(ComputeSweepFrame, AnglesAndRatiosAtTheStartMiddleAndEnd) {
    const SweepConstants constants = startUpConstants();
    // To the digits shown: within half a unit of the last one.
    const FrameTableRow rows[] = {
        {0, 60.001, 0.001, 0.006349, 0.999995, 0.999985},
        {30, 30.001, 30.001, 0.816505, 0.816505, 0.816480},
        {60, 0.001, 60.001, 0.999995, 0.006347, 0.999985},
    };
    for (const FrameTableRow& row : rows) {
        SCOPED_TRACE("W = " + std::to_string(row.sweepStep));
        const SweepFrame frame = computeSweepFrame(constants, static_cast<float>(row.sweepStep));
        EXPECT_TRUE(frame.drawable);
        EXPECT_EQ(frame.sweepStep, static_cast<float>(row.sweepStep));
        EXPECT_NEAR(frame.alpha / constants.degreeToRadian, row.alphaDegrees, 0.0005);
        EXPECT_NEAR(frame.beta / constants.degreeToRadian, row.betaDegrees, 0.0005);
        EXPECT_NEAR(frame.ux, row.ux, 0.0000005);
        EXPECT_NEAR(frame.uy, row.uy, 0.0000005);
        EXPECT_NEAR(frame.uz, row.uz, 0.0000005);
    }
}

TEST(ComputeSweepFrame, EveryFrameIsANormalAxonometry) {
    const SweepConstants constants = startUpConstants();
    // Two units in the last place of 2 (and of 1 for the single rows).
    const double tolerance = std::ldexp(1.0, -21);
    for (int step = 0; step <= 60; ++step) {
        SCOPED_TRACE("W = " + std::to_string(step));
        const SweepFrame f = computeSweepFrame(constants, static_cast<float>(step));
        const double ux = f.ux, uy = f.uy, uz = f.uz;
        EXPECT_NEAR(ux * ux + uy * uy + uz * uz, 2.0, tolerance);
        // The projection's rows (u to the right, v upwards) are orthonormal.
        const double u[3] = {-ux * f.ca, uy * f.cb, 0.0};
        const double v[3] = {-ux * f.sa, -uy * f.sb, uz};
        EXPECT_NEAR(u[0] * u[0] + u[1] * u[1] + u[2] * u[2], 1.0, tolerance);
        EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0, tolerance);
        EXPECT_NEAR(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], 0.0, tolerance);
    }
}

TEST(ComputeSweepFrame, DivisorsStayClearOfZeroOverTheWholeSweep) {
    const SweepConstants constants = startUpConstants();
    float smallestT1 = 1.0f, smallestT2 = 1.0f, smallestT3 = 1.0f;
    for (int step = 0; step <= 60; ++step) {
        const SweepFrame f = computeSweepFrame(constants, static_cast<float>(step));
        EXPECT_TRUE(f.drawable) << "W = " << step;
        EXPECT_GE(f.T1, 0.433f) << "W = " << step;
        EXPECT_GE(f.T2, 0.433f) << "W = " << step;
        EXPECT_GE(f.T3, 0.49998f) << "W = " << step;
        smallestT1 = std::fmin(smallestT1, f.T1);
        smallestT2 = std::fmin(smallestT2, f.T2);
        smallestT3 = std::fmin(smallestT3, f.T3);
    }
    // The bounds are close: they are reached at the two ends of the sweep.
    EXPECT_LT(smallestT1, 0.4331f);
    EXPECT_LT(smallestT2, 0.4331f);
    EXPECT_LT(smallestT3, 0.49999f);
}

// True when `result` is the single-precision number nearest to `exact`.
bool isNearestFloat(float result, long double exact) {
    const long double distance = std::fabs(static_cast<long double>(result) - exact);
    const float below = std::nextafter(result, -2.0f);
    const float above = std::nextafter(result, 2.0f);
    return distance <= std::fabs(static_cast<long double>(below) - exact) &&
           distance <= std::fabs(static_cast<long double>(above) - exact);
}

TEST(SineAndCosine, CorrectlyRoundedForEveryAngleOfTheSweep) {
    const SweepConstants constants = startUpConstants();
    for (int step = 0; step <= 60; ++step) {
        const SweepFrame f = computeSweepFrame(constants, static_cast<float>(step));
        for (const float angle : {f.alpha, f.beta}) {
            SCOPED_TRACE("W = " + std::to_string(step) + ", angle " + std::to_string(angle));
            const long double exactAngle = angle;
            EXPECT_TRUE(isNearestFloat(sineOf(angle), std::sin(exactAngle)));
            EXPECT_TRUE(isNearestFloat(cosineOf(angle), std::cos(exactAngle)));
            EXPECT_EQ(sineOf(angle), static_cast<float>(std::sin(static_cast<double>(angle))));
            EXPECT_EQ(cosineOf(angle), static_cast<float>(std::cos(static_cast<double>(angle))));
        }
        EXPECT_EQ(f.sa, sineOf(f.alpha));
        EXPECT_EQ(f.ca, cosineOf(f.alpha));
        EXPECT_EQ(f.sb, sineOf(f.beta));
        EXPECT_EQ(f.cb, cosineOf(f.beta));
    }
}

TEST(SineAndCosine, CosineOfAlphaAtStep13IsNotTheSinglePrecisionLibraryValue) {
    const SweepConstants constants = startUpConstants();
    const SweepFrame f = computeSweepFrame(constants, 13.0f);
    ASSERT_EQ(f.alpha, 0x1.a40146p-1f);  // 47.001 degrees
    // cos is 0.68198558531576455..., 0.474 of a unit above this number.
    EXPECT_EQ(f.ca, 0x1.5d2d36p-1f);
    const float library = std::cos(f.alpha);
    if (library != f.ca) {
        // Where the library's single-precision cosine is a unit off (as some
        // are here), a frame computed with it would differ.
        EXPECT_EQ(library, 0x1.5d2d38p-1f);
    }
}

TEST(ComputeSweepFrame, AZeroDivisorEndsTheSweepWithoutDrawing) {
    // Both image angles 0: sin beta is 0, and so is T1.
    const SweepConstants flat{startUpConstants().degreeToRadian, 0.0f, 0.0f, 60.0f};
    EXPECT_FALSE(computeSweepFrame(flat, 0.0f).drawable);

    Body body;
    body.pointCount = 1.0f;
    body.edgeCount = 1.0f;
    body.pointX[1] = body.pointY[1] = body.pointZ[1] = 1.0f;
    body.edgeEnd[1] = 1.0f;
    body.magnification = 20.0f;
    ScriptedScreen scripted("m");
    SweepTables tables;
    // Returns on the "m" of the closing wait, with nothing drawn.
    runAxonometrySweep(body, flat, tables, scripted.screen);
    EXPECT_EQ(testing::countPixels(scripted.screen.picture(), 0, 0, 319, 199, 0), 320 * 200);
}

// The halt line drawn on its own, on a row first filled with "#", so that
// its trailing blank shows as the end of the line.
std::string haltLine(float sweepStep) {
    HeadlessBackend backend;
    GraphicsScreen screen(backend);
    for (int column = 1; column <= 40; ++column) {
        screen.drawCell(13, column, '#', CellLook::Normal);
    }
    showHaltLine(startUpConstants(), sweepStep, screen);
    EXPECT_EQ(screen.cursorRow(), 14);
    EXPECT_EQ(screen.cursorColumn(), 1);
    const std::string row = textRow(screen.picture(), 13);
    return row.substr(0, row.find('#'));
}

TEST(HaltLine, ShowsTheWholeNumbers150MinusWAnd90PlusW) {
    const struct {
        float sweepStep;
        const char* line;
    } cases[] = {
        {0, "   Achsenwinkel: xz= 150   yz= 90 "},   {1, "   Achsenwinkel: xz= 149   yz= 91 "},
        {9, "   Achsenwinkel: xz= 141   yz= 99 "},   {10, "   Achsenwinkel: xz= 140   yz= 100 "},
        {12, "   Achsenwinkel: xz= 138   yz= 102 "}, {30, "   Achsenwinkel: xz= 120   yz= 120 "},
        {50, "   Achsenwinkel: xz= 100   yz= 140 "}, {51, "   Achsenwinkel: xz= 99   yz= 141 "},
        {59, "   Achsenwinkel: xz= 91   yz= 149 "},  {60, "   Achsenwinkel: xz= 90   yz= 150 "},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(haltLine(expected.sweepStep), expected.line) << "W = " << expected.sweepStep;
    }
}

TEST(HaltLine, Is34CharactersLongOutsideSteps10To50And35Within) {
    for (int step = 0; step <= 60; ++step) {
        const std::size_t length = step < 10 || step > 50 ? 34 : 35;
        EXPECT_EQ(haltLine(static_cast<float>(step)).size(), length) << "W = " << step;
    }
}

// Headless runs with the octahedron: the views take "a" and "b", and the
// sweep polls once per frame after that.
const std::string toTheSweep = "x1<Enter>1<Enter>ab";

bool samePicture(const Framebuffer& left, const Framebuffer& right) {
    return std::memcmp(left.pixels, right.pixels, sizeof left.pixels) == 0;
}

TEST(SweepKeys, HaltAfterAFrameShowsItsAnglesOnRow13) {
    const struct {
        const char* keys;
        const char* row13;
    } cases[] = {
        {"h", "   Achsenwinkel: xz= 150   yz= 90"},
        {"<wait 12>h", "   Achsenwinkel: xz= 138   yz= 102"},
        {"<wait 60>h", "   Achsenwinkel: xz= 90   yz= 150"},
        // Halted again after frame 20: the second line covers the first.
        {"<wait 5>hw<wait 14>h", "   Achsenwinkel: xz= 130   yz= 110"},
    };
    for (const auto& run : cases) {
        const RunResult result = runKeys(toTheSweep + run.keys);
        EXPECT_EQ(result.exitStatus, 0) << run.keys;
        EXPECT_EQ(textRow(result.finalPicture, 13), run.row13) << run.keys;
        EXPECT_EQ(textRow(result.finalPicture, 25), "Norm.Axonom.   ;Halt:H weiter:W Menue:M")
            << run.keys;
    }
    const RunResult unhalted = runKeys(toTheSweep);
    EXPECT_EQ(textRow(unhalted.finalPicture, 13), "");
}

TEST(SweepKeys, KeysWithoutMeaningInAStateChangeNothing) {
    // Each run stops at the state's wait (or, sweeping, at the wait for "m"
    // after the last frame); a key the state ignores leaves the same picture.
    const struct {
        const char* state;
        std::string keysToState;
        const char* ignored;
    } states[] = {
        {"sweeping", toTheSweep, "HWMmw"},
        {"halted after frame 5", toTheSweep + "<wait 5>h", "HWMmh"},
        {"halted after frame 60", toTheSweep + "<wait 60>h", "HWMmh"},
        {"after the last frame", toTheSweep + "<wait 61>", "HWMhw"},
    };
    for (const auto& state : states) {
        const RunResult reference = runKeys(state.keysToState);
        for (const char* key = state.ignored; *key != '\0'; ++key) {
            const RunResult run = runKeys(state.keysToState + *key);
            EXPECT_EQ(run.exitStatus, 0);
            EXPECT_TRUE(samePicture(run.finalPicture, reference.finalPicture))
                << "\"" << *key << "\" " << state.state;
        }
        // And all of them at once.
        const RunResult all = runKeys(state.keysToState + state.ignored);
        EXPECT_TRUE(samePicture(all.finalPicture, reference.finalPicture)) << state.state;
    }
}

TEST(SweepKeys, WAfterTheLastFrameHaltedDrawsNothingMore) {
    const RunResult halted = runKeys(toTheSweep + "<wait 60>h");
    const RunResult continued = runKeys(toTheSweep + "<wait 60>hw");
    EXPECT_TRUE(samePicture(halted.finalPicture, continued.finalPicture));
    // The wait for "m" has been reached: "m" now leads to the menu.
    const RunResult menu = runKeys(toTheSweep + "<wait 60>hwm");
    EXPECT_EQ(textRow(menu.finalPicture, 2), "     P R O G R A M M A U S W A H L");
}

TEST(SweepKeys, MAfterTheLastFrameReturnsToTheProgramSelection) {
    for (const char* keys : {"<wait 61>m", "<wait 61>hwHWMm", "<wait 5>hmw<wait 55>m"}) {
        const RunResult run = runKeys(toTheSweep + keys);
        EXPECT_EQ(run.exitStatus, 0) << keys;
        const Framebuffer& menu = run.finalPicture;
        EXPECT_EQ(textRow(menu, 2), "     P R O G R A M M A U S W A H L") << keys;
        EXPECT_EQ(textRow(menu, 3), "______________________________________") << keys;
        EXPECT_EQ(textRow(menu, 9), "Grundkoerper.........................1") << keys;
        EXPECT_EQ(textRow(menu, 12), "Frei waehlbare Koerper...............2") << keys;
        EXPECT_EQ(textRow(menu, 15), "Ende.................................3") << keys;
        EXPECT_EQ(textRow(menu, 18).substr(0, 9), "Auswahl? ") << keys;
        EXPECT_EQ(textRow(menu, 25), "") << keys;
    }
    // The poll after frame 60 is the sweep's last: an "m" there is consumed
    // and ignored, and the run stops at the wait for "m".
    const RunResult early = runKeys(toTheSweep + "<wait 60>m");
    EXPECT_TRUE(samePicture(early.finalPicture, runKeys(toTheSweep).finalPicture));
}

}  // namespace
}  // namespace tessal
