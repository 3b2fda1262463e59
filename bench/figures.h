// The statistics scripts/measure-performance reports: the median and spread
// of a set of times, the columns of repeated starts, the pace and cost of
// the presents a window logged, a process's share of a core, and the time a
// GIF recording plays.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace tessal::bench {

// The nearest-rank percentile: the smallest value that at least `fraction`
// of the values do not exceed (0.5: the lower of the two middle ones). The
// values must not be empty.
double percentile(std::vector<double> values, double fraction);

struct Spread {
    double median = 0;
    double percentile95 = 0;
    double largest = 0;
};
Spread spreadOf(const std::vector<double>& values);

// The median of each column of rows of equal length (the first row's).
std::vector<double> columnMedians(const std::vector<std::vector<double>>& rows);

// One line of the present clock's log, in nanoseconds.
struct Present {
    long long start = 0;       // monotonic, when the present began
    long long end = 0;         // monotonic, when it returned
    long long wallEnd = 0;     // since 1970, when it returned
    long long cpu = 0;         // the present's own processor time
    long long processCpu = 0;  // the whole process's processor time by its end
};

// Reads a present log; false with "line N: ..." in `error` for a line that
// is not five whole numbers.
bool readPresentLog(std::istream& log, std::vector<Present>& presents, std::string& error);

// How steadily one column of the log (the starts or the ends) keeps a pace.
struct Pace {
    double sweepMicroseconds = 0;  // the mean time between pictures, times the frames
    double offPercent = 0;         // of the target, frames times the pace
    Spread deviation;              // of each picture-to-picture time from the pace
};
enum class PresentTime { Start, End };
// Needs two presents at least.
Pace paceOf(const std::vector<Present>& presents, PresentTime column, double paceMicroseconds,
            int frames);

struct PresentCost {
    double meanCpuMicroseconds = 0;
    double meanWallMicroseconds = 0;
    double largestWallMicroseconds = 0;
};
PresentCost costOf(const std::vector<Present>& presents);

// A process's processor time between two samples: clock ticks of user and
// system time, and nanoseconds its threads ran (finer than the ticks).
struct CpuSample {
    long long ticks = 0;
    long long nanoseconds = 0;
};
struct CpuShare {
    double percentOfCore = 0;  // from the ticks
    long long ticks = 0;
    long long tickBudget = 0;  // ticks in the seconds between, on one core
    double threadMilliseconds = 0;
    double threadPercent = 0;
};
CpuShare shareOf(CpuSample before, CpuSample after, int seconds, int ticksPerSecond);

// The sum of a recording's frame delays; false when it cannot be read.
bool gifPlayingTime(const std::string& path, double& seconds, int& frames);

}  // namespace tessal::bench
