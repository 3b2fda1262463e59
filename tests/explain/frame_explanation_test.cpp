// What the panel says about a sweep frame, against values worked out from
// the geometry of a normal axonometry with image angles alpha = 60.001 - W
// and beta = 0.001 + W: ux² = sin b / (cos a sin(a + b)), uy² = sin a /
// (cos b sin(a + b)), uz² = 1 - tan a tan b, the angles between the images
// 90 + alpha, 90 + beta and 180 - alpha - beta.
#include "explain/frame_explanation.h"

#include <gtest/gtest.h>

#include <string>

#include "views/sweep_constants.h"
#include "views/sweep_frame.h"

namespace tessal {
namespace {

struct ExplainedFrame {
    int sweepStep;
    int angleXZ, angleYZ, angleXY;
    int ux, uy, uz;  // thousandths, the first three decimals
    AxonometryKind kind;
};

// ux, uy, uz to six decimals, from the formulas above:
//  W  0: 0.006349 0.999995 0.999985   W 30: 0.816505 0.816505 0.816480
//  W  1: 0.197907 0.994944 0.985353   W 31: 0.824610 0.808150 0.816646
//  W 12: 0.599013 0.936632 0.874016   W 45: 0.919403 0.650135 0.855583
//  W 20: 0.718030 0.888745 0.833406   W 59: 0.994944 0.197907 0.985353
//  W 29: 0.808150 0.824610 0.816646   W 60: 0.999995 0.006349 0.999985
constexpr ExplainedFrame frames[] = {
    // Nearly the front view: y and z almost unshortened, alike to three decimals.
    {0, 150, 90, 120, 6, 999, 999, AxonometryKind::Dimetric},
    {1, 149, 91, 120, 197, 994, 985, AxonometryKind::Trimetric},
    {12, 138, 102, 120, 599, 936, 874, AxonometryKind::Trimetric},
    {20, 130, 110, 120, 718, 888, 833, AxonometryKind::Trimetric},
    {29, 121, 119, 120, 808, 824, 816, AxonometryKind::Trimetric},
    // The halt line shows 120 and 120: all three about the root of 2/3.
    {30, 120, 120, 120, 816, 816, 816, AxonometryKind::Isometric},
    {31, 119, 121, 120, 824, 808, 816, AxonometryKind::Trimetric},
    {45, 105, 135, 120, 919, 650, 855, AxonometryKind::Trimetric},
    {59, 91, 149, 120, 994, 197, 985, AxonometryKind::Trimetric},
    // Nearly the view along y: x and z almost unshortened.
    {60, 90, 150, 120, 999, 6, 999, AxonometryKind::Dimetric},
};

TEST(ExplainFrame, AnglesRatiosSumAndKindOfTheSweepsFrames) {
    for (const ExplainedFrame& expected : frames) {
        SCOPED_TRACE("W = " + std::to_string(expected.sweepStep));
        const SweepFrame frame =
            computeSweepFrame(sweepConstantsAtStartUp, static_cast<float>(expected.sweepStep));
        const FrameExplanation explained = explainFrame(frame, sweepConstantsAtStartUp.sweepEnd);
        EXPECT_EQ(explained.frameNumber, expected.sweepStep);
        EXPECT_EQ(explained.lastFrame, 60);
        EXPECT_EQ(explained.angleXZ, expected.angleXZ);
        EXPECT_EQ(explained.angleYZ, expected.angleYZ);
        EXPECT_EQ(explained.angleXY, expected.angleXY);
        EXPECT_EQ(explained.ratioThousandths[0], expected.ux);
        EXPECT_EQ(explained.ratioThousandths[1], expected.uy);
        EXPECT_EQ(explained.ratioThousandths[2], expected.uz);
        EXPECT_EQ(explained.squareSumThousandths, 2000);
        EXPECT_EQ(explained.kind, expected.kind);
    }
}

TEST(ExplainFrame, EveryFrameOfTheSweepShowsTheSumTwoAndAnglesMaking360) {
    for (int step = 0; step <= 60; ++step) {
        const SweepFrame frame =
            computeSweepFrame(sweepConstantsAtStartUp, static_cast<float>(step));
        const FrameExplanation explained = explainFrame(frame, 60.0f);
        EXPECT_EQ(explained.squareSumThousandths, 2000) << "W = " << step;
        EXPECT_EQ(explained.angleXZ, 150 - step) << "W = " << step;
        EXPECT_EQ(explained.angleYZ, 90 + step) << "W = " << step;
        EXPECT_EQ(explained.angleXZ + explained.angleYZ + explained.angleXY, 360);
        // Only the two ends and the middle have two or three equal ratios.
        const bool special = step == 0 || step == 30 || step == 60;
        EXPECT_EQ(explained.kind != AxonometryKind::Trimetric, special) << "W = " << step;
    }
}

// Kinds from ratios chosen by hand: equal means equal in the first three
// decimals, whichever two of the three they are.
TEST(ExplainFrame, KindCountsRatiosEqualInTheirFirstThreeDecimals) {
    const struct {
        float ux, uy, uz;
        AxonometryKind kind;
    } cases[] = {
        {0.8165f, 0.8169f, 0.8161f, AxonometryKind::Isometric},
        {0.9001f, 0.5f, 0.9004f, AxonometryKind::Dimetric},
        {0.5f, 0.9001f, 0.9009f, AxonometryKind::Dimetric},
        {0.7f, 0.7f, 0.9f, AxonometryKind::Dimetric},
        {0.8159f, 0.8160f, 0.8161f, AxonometryKind::Dimetric},
        {0.7f, 0.8f, 0.9f, AxonometryKind::Trimetric},
    };
    for (const auto& c : cases) {
        SweepFrame frame;
        frame.ux = c.ux;
        frame.uy = c.uy;
        frame.uz = c.uz;
        EXPECT_EQ(explainFrame(frame, 60.0f).kind, c.kind) << c.ux << " " << c.uy << " " << c.uz;
    }
}

}  // namespace
}  // namespace tessal
