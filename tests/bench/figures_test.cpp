#include "figures.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessal::bench {
namespace {

struct SpreadCase {
    const char* name;
    std::vector<double> values;
    Spread expected;
};

// The nearest rank: of an even number the lower middle value, and of twenty
// the nineteenth as the 95th percentile, as the report has always counted.
TEST(Figures, MedianAndSpreadAreTheNearestRanks) {
    std::vector<double> oneToTwenty;
    for (int value = 20; value >= 1; --value) {
        oneToTwenty.push_back(value);
    }
    const SpreadCase cases[] = {
        {"one value", {7}, {7, 7, 7}},
        {"odd, unsorted", {5, 1, 4, 2, 3}, {3, 5, 5}},
        {"even: the lower middle", {40, 10, 30, 20}, {20, 40, 40}},
        {"twenty, descending", oneToTwenty, {10, 19, 20}},
        {"repeated values", {2, 9, 2, 2}, {2, 9, 9}},
    };
    for (const SpreadCase& test : cases) {
        const Spread spread = spreadOf(test.values);
        EXPECT_EQ(spread.median, test.expected.median) << test.name;
        EXPECT_EQ(spread.percentile95, test.expected.percentile95) << test.name;
        EXPECT_EQ(spread.largest, test.expected.largest) << test.name;
    }
}

TEST(Figures, ColumnMediansTakeEachColumnOnItsOwn) {
    // Five starts: milliseconds to the first picture, and processor time.
    const std::vector<std::vector<double>> starts = {
        {231.4, 12}, {265, 10}, {240, 14}, {250, 11}, {236, 13}};
    EXPECT_EQ(columnMedians(starts), (std::vector<double>{240, 12}));
    EXPECT_TRUE(columnMedians({}).empty());
}

// Presents as the clock logs them, from microseconds: start, end, the end on
// the wall clock, the present's own processor time and the process's.
Present present(long long start, long long end, long long cpu) {
    return {start * 1000, end * 1000, (1000000 + end) * 1000, cpu * 1000, (5000 + end) * 1000};
}

TEST(Figures, PaceOfStartsAndEndsAgainstTheirTarget) {
    // Starts 900, 1200 and 900 us apart: on the pace of 1000 us on average,
    // yet 100, 200 and 100 us off it. The last present takes 300 us longer,
    // so the ends are 900, 1200 and 1200 apart: 1100 on average, 10 % slow.
    const std::vector<Present> presents = {present(0, 50, 10), present(900, 950, 20),
                                           present(2100, 2150, 30), present(3000, 3350, 40)};
    const Pace starts = paceOf(presents, PresentTime::Start, 1000, 61);
    EXPECT_DOUBLE_EQ(starts.sweepMicroseconds, 61000);
    EXPECT_DOUBLE_EQ(starts.offPercent, 0);
    EXPECT_DOUBLE_EQ(starts.deviation.median, 100);
    EXPECT_DOUBLE_EQ(starts.deviation.percentile95, 200);
    EXPECT_DOUBLE_EQ(starts.deviation.largest, 200);

    const Pace ends = paceOf(presents, PresentTime::End, 1000, 61);
    EXPECT_DOUBLE_EQ(ends.sweepMicroseconds, 67100);
    EXPECT_DOUBLE_EQ(ends.offPercent, 10);
    EXPECT_DOUBLE_EQ(ends.deviation.median, 200);
    EXPECT_DOUBLE_EQ(ends.deviation.largest, 200);

    const PresentCost cost = costOf(presents);
    EXPECT_DOUBLE_EQ(cost.meanCpuMicroseconds, 25);
    EXPECT_DOUBLE_EQ(cost.meanWallMicroseconds, 125);  // 50, 50, 50 and 350
    EXPECT_DOUBLE_EQ(cost.largestWallMicroseconds, 350);
}

TEST(Figures, PresentLogIsFiveWholeNumbersALine) {
    struct LogCase {
        const char* text;
        std::size_t presents;
        const char* error;
    };
    const LogCase cases[] = {
        {"", 0, ""},
        {"1 2 3 4 5\n10 20 30 40 50\n", 2, ""},
        {"1 2 3 4\n", 0, "line 1: not five whole numbers"},
        {"1 2 3 4 5\n1 2 3 4 5 6\n", 1, "line 2: not five whole numbers"},
        {"1 2 3 4 5\n1 2 3 4 x\n", 1, "line 2: not five whole numbers"},
    };
    for (const LogCase& test : cases) {
        std::istringstream log(test.text);
        std::vector<Present> presents;
        std::string error;
        EXPECT_EQ(readPresentLog(log, presents, error), *test.error == '\0') << test.text;
        EXPECT_EQ(presents.size(), test.presents) << test.text;
        EXPECT_EQ(error, test.error) << test.text;
    }
    std::istringstream log("1 2 3 4 5\n");
    std::vector<Present> presents;
    std::string error;
    ASSERT_TRUE(readPresentLog(log, presents, error));
    EXPECT_EQ(presents[0].start, 1);
    EXPECT_EQ(presents[0].end, 2);
    EXPECT_EQ(presents[0].wallEnd, 3);
    EXPECT_EQ(presents[0].cpu, 4);
    EXPECT_EQ(presents[0].processCpu, 5);
}

TEST(Figures, ShareOfOneCoreFromTicksAndThreadTime) {
    // 50 ticks of 100 a second in 10 s, and 500 ms that the threads ran.
    const CpuShare share = shareOf({100, 2000000000}, {150, 2500000000}, 10, 100);
    EXPECT_DOUBLE_EQ(share.percentOfCore, 5);
    EXPECT_EQ(share.ticks, 50);
    EXPECT_EQ(share.tickBudget, 1000);
    EXPECT_DOUBLE_EQ(share.threadMilliseconds, 500);
    EXPECT_DOUBLE_EQ(share.threadPercent, 5);
}

// A recording of 2 x 2 pixels: one frame for each delay, in hundredths of
// a second, and a frame without a graphics control block (no delay).
void writeGif(const std::string& path, const std::vector<int>& delays, bool undelayedFrame) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    ASSERT_NE(gif, nullptr);
    const GifColorType colours[2] = {{0, 0, 0}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    EGifSetGifVersion(gif, true);
    ASSERT_EQ(EGifPutScreenDesc(gif, 2, 2, 1, 0, map), GIF_OK);
    GifByteType row[2] = {0, 1};
    const auto putImage = [&] {
        ASSERT_EQ(EGifPutImageDesc(gif, 0, 0, 2, 2, false, nullptr), GIF_OK);
        ASSERT_EQ(EGifPutLine(gif, row, 2), GIF_OK);
        ASSERT_EQ(EGifPutLine(gif, row, 2), GIF_OK);
    };
    for (const int delay : delays) {
        GraphicsControlBlock control{};
        control.DelayTime = delay;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        ASSERT_EQ(
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
            GIF_OK);
        putImage();
    }
    if (undelayedFrame) {
        putImage();
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
}

TEST(Figures, GifPlaysForTheSumOfItsDelays) {
    const std::string path = ::testing::TempDir() + "figures_test.gif";
    struct GifCase {
        std::vector<int> delays;
        bool undelayedFrame;
        double seconds;
        int frames;
    };
    const GifCase cases[] = {
        {{7, 250, 43}, false, 3.0, 3},
        {{7, 250, 43}, true, 3.0, 4},
        {{65535, 1}, false, 655.36, 2},
        {{}, true, 0, 1},
    };
    for (const GifCase& test : cases) {
        writeGif(path, test.delays, test.undelayedFrame);
        double seconds = -1;
        int frames = -1;
        ASSERT_TRUE(gifPlayingTime(path, seconds, frames));
        EXPECT_DOUBLE_EQ(seconds, test.seconds);
        EXPECT_EQ(frames, test.frames);
    }
    std::ofstream(path, std::ios::trunc) << "GIF89a, then nothing";
    double seconds = 0;
    int frames = 0;
    EXPECT_FALSE(gifPlayingTime(path, seconds, frames));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tessal::bench
