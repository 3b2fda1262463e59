// The typical road run headless as a whole process, against the same
// binary's --version, which costs only starting and ending the process, and
// /bin/true, the cost of any process at all. They take turns in one loop,
// so that all of them see the same machine.
//   cmake --preset release && cmake --build --preset release
//   build/bench/tessal_benchmarks --benchmark_filter=HeadlessRoad
// TESSAL_PROGRAM in the environment names another binary to measure;
// TESSAL_COMPARE_PROGRAM names one more, an earlier build, whose road takes
// its turn in the same loop, so that the two can be set side by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace tessal::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char typicalRoad[] = "x1<Enter>1<Enter>ab<wait 61>m3<Enter>";

const char* programPath() {
    const char* fromEnvironment = std::getenv("TESSAL_PROGRAM");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment
                                                                  : TESSAL_PROGRAM;
}

// The key script lives in a file for as long as the benchmarks run.
class KeyFile {
public:
    KeyFile() {
        char pattern[] = "/tmp/tessal-road-XXXXXX";
        const int descriptor = ::mkstemp(pattern);
        if (descriptor < 0) {
            return;
        }
        const auto length = static_cast<ssize_t>(sizeof typicalRoad - 1);
        if (::write(descriptor, typicalRoad, sizeof typicalRoad - 1) == length) {
            path_ = pattern;
        } else {
            ::unlink(pattern);
        }
        ::close(descriptor);
    }
    ~KeyFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    KeyFile(const KeyFile&) = delete;
    KeyFile& operator=(const KeyFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct ProcessRun {
    bool succeeded = false;
    double seconds = 0.0;
    long maximumResidentKibibytes = 0;
};

// From posix_spawn to the reaped exit, standard output and error silenced.
ProcessRun runProcess(char* const arguments[]) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments, environ) == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(child, &status, 0, &usage) == child) {
            run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.maximumResidentKibibytes = usage.ru_maxrss;
        }
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void HeadlessRoadAgainstVersion(benchmark::State& state) {
    const KeyFile keys;
    if (keys.path().empty()) {
        state.SkipWithError("cannot write the key script");
        return;
    }
    std::string program = programPath();
    std::string headless = "--headless";
    std::string keysOption = "--keys";
    std::string keysPath = keys.path();
    std::string version = "--version";
    std::string nothing = "/bin/true";
    char* const road[] = {program.data(), headless.data(), keysOption.data(), keysPath.data(),
                          nullptr};
    char* const versionOnly[] = {program.data(), version.data(), nullptr};
    char* const trueOnly[] = {nothing.data(), nullptr};
    const char* compareFromEnvironment = std::getenv("TESSAL_COMPARE_PROGRAM");
    std::string compare = compareFromEnvironment == nullptr ? "" : compareFromEnvironment;
    char* const compareRoad[] = {compare.data(), headless.data(), keysOption.data(),
                                 keysPath.data(), nullptr};
    // road, version, /bin/true, and the earlier build's road if there is one
    const int kinds = compare.empty() ? 3 : 4;
    char* const* const commands[] = {road, versionOnly, trueOnly, compareRoad};

    double seconds[4] = {};
    long memory[4] = {};
    int first = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < kinds; ++turn) {
            const int kind = (first + turn) % kinds;
            const ProcessRun run = runProcess(commands[kind]);
            if (!run.succeeded) {
                state.SkipWithError("a run did not end with exit status 0");
                return;
            }
            seconds[kind] += run.seconds;
            memory[kind] = std::max(memory[kind], run.maximumResidentKibibytes);
        }
        first = (first + 1) % kinds;
    }
    if (state.iterations() == 0 || seconds[1] <= 0.0) {
        return;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["road_ms"] = seconds[0] * 1000.0 / runs;
    state.counters["version_ms"] = seconds[1] * 1000.0 / runs;
    state.counters["true_ms"] = seconds[2] * 1000.0 / runs;
    state.counters["ratio"] = seconds[0] / seconds[1];
    state.counters["road_per_true"] = seconds[0] / seconds[2];
    state.counters["road_maxrss_KiB"] = static_cast<double>(memory[0]);
    state.counters["version_maxrss_KiB"] = static_cast<double>(memory[1]);
    if (kinds == 4) {
        state.counters["earlier_road_ms"] = seconds[3] * 1000.0 / runs;
        state.counters["earlier_road_per_true"] = seconds[3] / seconds[2];
        state.counters["road_per_earlier"] = seconds[0] / seconds[3];
        state.counters["earlier_road_maxrss_KiB"] = static_cast<double>(memory[3]);
    }
}

BENCHMARK(HeadlessRoadAgainstVersion)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tessal::bench
