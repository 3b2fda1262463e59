// The arithmetic of scripts/measure-performance, one figure a line as
// name=value, so that the script picks each by its name:
//   performance_figures presents LOG [--started-ns NS] [--pace-us US]
//       the pictures of a present clock's log: how many, the first one's
//       time from NS (the wall clock at exec) and the start-up's processor
//       time, a present's cost, and with two pictures or more the pace of
//       their starts and ends against US (4000000 / 61 unless given)
//   performance_figures medians        the median of each column of the
//       rows of numbers on standard input, on one line
//   performance_figures share HZ SECONDS TICKS NS TICKS NS
//       a process's share of one core between two samples
//   performance_figures ratio EARLIER THIS    THIS / EARLIER, or "-"
//   performance_figures gif FILE       the time a recording plays
// Exit status: 0, 1 for input it cannot read (one line on standard error),
// 2 for a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "figures.h"

namespace {

using namespace tessal::bench;

constexpr int sweepFrames = 61;
constexpr long long sweepMicroseconds = 4000000;

int usage() {
    std::fprintf(stderr,
                 "usage: performance_figures presents LOG [--started-ns NS] [--pace-us US]\n"
                 "       performance_figures medians\n"
                 "       performance_figures share HZ SECONDS TICKS NS TICKS NS\n"
                 "       performance_figures ratio EARLIER THIS\n"
                 "       performance_figures gif FILE\n");
    return 2;
}

bool wholeNumber(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *text != '\0' && *end == '\0';
}

bool realNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return *text != '\0' && *end == '\0';
}

void printPace(const char* name, const Pace& pace) {
    std::printf("%s_sweep_us=%.0f\n", name, pace.sweepMicroseconds);
    std::printf("%s_off_percent=%+.2f\n", name, pace.offPercent);
    std::printf("%s_deviation_median_us=%.0f\n", name, pace.deviation.median);
    std::printf("%s_deviation_p95_us=%.0f\n", name, pace.deviation.percentile95);
    std::printf("%s_deviation_largest_us=%.0f\n", name, pace.deviation.largest);
}

int presents(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    const std::string path = argv[2];
    long long startedNanoseconds = -1;
    long long paceMicroseconds = sweepMicroseconds / sweepFrames;
    for (int argument = 3; argument < argc; ++argument) {
        const std::string option = argv[argument];
        long long* value = option == "--started-ns" ? &startedNanoseconds
                           : option == "--pace-us"  ? &paceMicroseconds
                                                    : nullptr;
        if (value == nullptr || argument + 1 == argc || !wholeNumber(argv[++argument], *value)) {
            return usage();
        }
    }
    if (paceMicroseconds <= 0) {
        return usage();
    }
    std::ifstream log(path);
    if (!log) {
        std::fprintf(stderr, "performance_figures: %s: cannot be read\n", path.c_str());
        return 1;
    }
    std::vector<Present> pictures;
    std::string error;
    if (!readPresentLog(log, pictures, error)) {
        std::fprintf(stderr, "performance_figures: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    if (pictures.empty()) {
        std::fprintf(stderr, "performance_figures: %s: no picture was presented\n", path.c_str());
        return 1;
    }
    std::printf("pictures=%zu\n", pictures.size());
    if (startedNanoseconds >= 0) {
        std::printf("first_exec_ms=%.1f\n",
                    static_cast<double>(pictures.front().wallEnd - startedNanoseconds) / 1e6);
        std::printf("first_cpu_ms=%.1f\n", static_cast<double>(pictures.front().processCpu) / 1e6);
    }
    const PresentCost cost = costOf(pictures);
    std::printf("present_cpu_us=%.0f\n", cost.meanCpuMicroseconds);
    std::printf("present_wall_us=%.0f\n", cost.meanWallMicroseconds);
    std::printf("present_wall_largest_us=%.0f\n", cost.largestWallMicroseconds);
    if (pictures.size() >= 2) {
        const auto pace = static_cast<double>(paceMicroseconds);
        std::printf("sweep_target_us=%lld\n", sweepFrames * paceMicroseconds);
        printPace("starts", paceOf(pictures, PresentTime::Start, pace, sweepFrames));
        printPace("ends", paceOf(pictures, PresentTime::End, pace, sweepFrames));
    }
    return 0;
}

int medians() {
    std::vector<std::vector<double>> rows;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        std::istringstream fields(line);
        std::vector<double> row;
        for (double value = 0; fields >> value;) {
            row.push_back(value);
        }
        if (!fields.eof() || row.empty() || (!rows.empty() && row.size() != rows[0].size())) {
            std::fprintf(stderr, "performance_figures: line %d: not a row of %s numbers\n", number,
                         rows.empty() ? "" : std::to_string(rows[0].size()).c_str());
            return 1;
        }
        rows.push_back(row);
    }
    const std::vector<double> middle = columnMedians(rows);
    for (std::size_t column = 0; column < middle.size(); ++column) {
        std::printf("%s%.12g", column > 0 ? " " : "", middle[column]);
    }
    std::printf("\n");
    return 0;
}

int share(int argc, char** argv) {
    long long numbers[6] = {};
    if (argc != 8) {
        return usage();
    }
    for (int index = 0; index < 6; ++index) {
        if (!wholeNumber(argv[index + 2], numbers[index])) {
            return usage();
        }
    }
    if (numbers[0] <= 0 || numbers[1] <= 0) {
        return usage();
    }
    const CpuShare figures = shareOf({numbers[2], numbers[3]}, {numbers[4], numbers[5]},
                                     static_cast<int>(numbers[1]), static_cast<int>(numbers[0]));
    std::printf("percent_of_core=%.2f\n", figures.percentOfCore);
    std::printf("ticks=%lld\n", figures.ticks);
    std::printf("tick_budget=%lld\n", figures.tickBudget);
    std::printf("thread_ms=%.1f\n", figures.threadMilliseconds);
    std::printf("thread_percent=%.3f\n", figures.threadPercent);
    return 0;
}

int ratio(int argc, char** argv) {
    double earlier = 0;
    double now = 0;
    if (argc != 4 || !realNumber(argv[2], earlier) || !realNumber(argv[3], now)) {
        return usage();
    }
    if (earlier > 0) {
        std::printf("%.3f\n", now / earlier);
    } else {
        std::printf("-\n");
    }
    return 0;
}

int gif(int argc, char** argv) {
    if (argc != 3) {
        return usage();
    }
    double seconds = 0;
    int frames = 0;
    if (!gifPlayingTime(argv[2], seconds, frames)) {
        std::fprintf(stderr, "performance_figures: %s: not a GIF that can be read\n", argv[2]);
        return 1;
    }
    std::printf("seconds=%.0f\n", seconds);
    std::printf("frames=%d\n", frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "presents") {
        return presents(argc, argv);
    }
    if (command == "medians" && argc == 2) {
        return medians();
    }
    if (command == "share") {
        return share(argc, argv);
    }
    if (command == "ratio") {
        return ratio(argc, argv);
    }
    if (command == "gif") {
        return gif(argc, argv);
    }
    return usage();
}
