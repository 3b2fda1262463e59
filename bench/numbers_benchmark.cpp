// The cost of the number output and of turning a typed line into a number,
// over the values and lines the program meets and a few it rarely does.
//   cmake --preset release && cmake --build --preset release
//   build/bench/tessal_benchmarks --benchmark_filter='FormatReal|ConvertTypedNumber'
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <limits>

#include "numbers/format_real.h"
#include "numbers/typed_number.h"

namespace tessal::bench {
namespace {

// What the program prints: point and edge numbers, the halt line's angles,
// and numbers a user has typed in.
constexpr std::array typicalValues = {
    1.0f,   2.0f,    3.0f,   4.0f,  5.0f,  6.0f,   12.0f,   20.0f,       40.0f,   150.0f,
    149.0f, 138.0f,  120.0f, 91.0f, 90.0f, 102.0f, 0.0f,    -1.0f,       0.5f,    -1.5f,
    25.0f,  60.001f, 0.001f, 0.1f,  2.25f, 1.0e6f, -12.75f, 2.0f / 3.0f, 1.0e-3f,
};

// The E notation at both ends, and the extremes of the type, whose exact
// decimal values run to dozens of digits.
constexpr std::array extremeValues = {
    1234567.0f,
    12345678.0f,
    1.0e-7f,
    -2.5e-12f,
    1.0e20f,
    99999.995f,
    std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::min(),
    std::numeric_limits<float>::denorm_min(),
};

// Lines as they are typed into the menus and the body entry, with a
// few that are refused or too large.
constexpr std::array typedLines = {
    "1",      "3",         "4",      " 2",     "-1",   "1.5",  "-0.5",  "25",
    "0.001",  "  40 ",     "2.25",   "-12.75", "1E3",  "1e-3", "2.5D2", "7%",
    "100000", "123456789", "3.4e38", "abc",    "1..2", "1E40",
};

template <std::size_t count>
void FormatRealCost(benchmark::State& state, const std::array<float, count>& values) {
    for (auto _ : state) {
        for (const float value : values) {
            benchmark::DoNotOptimize(formatReal(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(count));
    state.counters["per_value"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ConvertTypedNumberCost(benchmark::State& state) {
    std::array<std::size_t, typedLines.size()> lengths{};
    for (std::size_t line = 0; line < typedLines.size(); ++line) {
        lengths[line] = std::strlen(typedLines[line]);
    }
    for (auto _ : state) {
        for (std::size_t line = 0; line < typedLines.size(); ++line) {
            benchmark::DoNotOptimize(convertTypedNumber(typedLines[line], lengths[line]));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(typedLines.size()));
    state.counters["per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * typedLines.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(FormatRealCost, typical, typicalValues);
BENCHMARK_CAPTURE(FormatRealCost, extremes, extremeValues);
BENCHMARK(ConvertTypedNumberCost);

}  // namespace
}  // namespace tessal::bench
