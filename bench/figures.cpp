/*
 * Turns raw timings into the figures the performance script prints. Log lines become Present
 * records, which paceOf and costOf reduce to microseconds, and spreads and column medians rest on
 * one percentile function. Nothing is shared between calls, and results go back by value or
 * through reference arguments.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "support/gif_reader.h"

namespace tessal::bench {

// Takes its own copy to sort, so the caller's order survives. Ten values at 0.95 give rank 9.5,
// rounded up to 10, hence index 9.
double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    // A fraction of 0 gives rank 0; raising it to 1 keeps the unsigned subtraction from wrapping.
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return values[std::min(index, values.size() - 1)];
}

Spread spreadOf(const std::vector<double>& values) {
    return {percentile(values, 0.5), percentile(values, 0.95), percentile(values, 1.0)};
}

std::vector<double> columnMedians(const std::vector<std::vector<double>>& rows) {
    std::vector<double> medians;
    if (rows.empty()) {
        return medians;
    }
    for (std::size_t column = 0; column < rows.front().size(); ++column) {
        std::vector<double> values;
        for (const std::vector<double>& row : rows) {
            // at() throws for a row shorter than the first, while extra values in a longer row are
            // ignored.
            values.push_back(row.at(column));
        }
        medians.push_back(percentile(values, 0.5));
    }
    return medians;
}

bool readPresentLog(std::istream& log, std::vector<Present>& presents, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(log, line); ++number) {
        std::istringstream fields(line);
        Present present;
        std::string rest;
        // Reading a sixth field must fail, so trailing text refuses the line, as does a blank
        // line. Presents from earlier lines stay in the vector.
        if (!(fields >> present.start >> present.end >> present.wallEnd >> present.cpu >>
              present.processCpu) ||
            fields >> rest) {
            error = "line " + std::to_string(number) + ": not five whole numbers";
            return false;
        }
        presents.push_back(present);
    }
    return true;
}

Pace paceOf(const std::vector<Present>& presents, PresentTime column, double paceMicroseconds,
            int frames) {
    // Converting before dividing keeps the fractions of a microsecond.
    const auto at = [&](std::size_t index) {
        const Present& present = presents[index];
        return static_cast<double>(column == PresentTime::Start ? present.start : present.end) /
               1000;
    };
    Pace pace;
    std::vector<double> deviations;
    for (std::size_t index = 1; index < presents.size(); ++index) {
        deviations.push_back(std::fabs(at(index) - at(index - 1) - paceMicroseconds));
    }
    // The gaps add up to last minus first: times of 0, 60 and 130 give 65. A single present would
    // divide by zero here.
    const double between =
        (at(presents.size() - 1) - at(0)) / static_cast<double>(presents.size() - 1);
    const double target = frames * paceMicroseconds;
    pace.sweepMicroseconds = between * frames;
    // Positive when the pictures come slower than the pace.
    pace.offPercent = 100 * (pace.sweepMicroseconds - target) / target;
    pace.deviation = spreadOf(deviations);
    return pace;
}

PresentCost costOf(const std::vector<Present>& presents) {
    PresentCost cost;
    double cpu = 0;
    double wall = 0;
    for (const Present& present : presents) {
        const double took = static_cast<double>(present.end - present.start) / 1000;
        cpu += static_cast<double>(present.cpu) / 1000;
        wall += took;
        cost.largestWallMicroseconds = std::max(cost.largestWallMicroseconds, took);
    }
    if (!presents.empty()) {
        cost.meanCpuMicroseconds = cpu / static_cast<double>(presents.size());
        cost.meanWallMicroseconds = wall / static_cast<double>(presents.size());
    }
    return cost;
}

CpuShare shareOf(CpuSample before, CpuSample after, int seconds, int ticksPerSecond) {
    CpuShare share;
    share.ticks = after.ticks - before.ticks;
    share.tickBudget = static_cast<long long>(ticksPerSecond) * seconds;
    // At 100 ticks a second, 50 ticks in 10 seconds are 5 percent of a budget of 1000.
    share.percentOfCore = 100.0 * static_cast<double>(share.ticks) / ticksPerSecond / seconds;
    const double nanoseconds = static_cast<double>(after.nanoseconds - before.nanoseconds);
    share.threadMilliseconds = nanoseconds / 1e6;
    share.threadPercent = 100 * nanoseconds / 1e9 / seconds;
    return share;
}

bool gifPlayingTime(const std::string& path, double& seconds, int& frames) {
    long long centiseconds = 0;
    frames = 0;
    bool loopsForever = false;
    const bool read = testing::forEachGifFrame(
        path,
        [&](const testing::GifImageFrame& frame) {
            centiseconds += frame.delayCentiseconds;
            ++frames;
        },
        loopsForever);
    // Set even when reading fails, so the result counts only if true is returned.
    seconds = static_cast<double>(centiseconds) / 100;
    return read;
}

}  // namespace tessal::bench
