// The cost of one frame of the axonometry sweep for each built-in body and
// for the largest body there can be, and of a whole sweep through the
// program's own runAxonometrySweep on a backend that never waits.
//   cmake --preset release && cmake --build --preset release
//   build/bench/tessal_benchmarks --benchmark_filter=Sweep
#include <benchmark/benchmark.h>

#include "base/visibility_choice.h"
#include "bench_support.h"
#include "views/axonometry_sweep.h"
#include "views/edge_visibility.h"

namespace tessal::bench {
namespace {

constexpr int sweepFrames = 61;

// One typical frame: the values, the projection, and the redraw of every
// edge (erase the old line, draw the new one). W runs through 1 to 60 over
// and over, so that every frame erases what the one before it drew.
void SweepFrameCost(benchmark::State& state, BenchBody which) {
    ImmediateBackend backend;
    GraphicsScreen screen(backend);
    const Body body = makeBody(which, screen);
    const SweepConstants constants = startUpConstants();
    SweepTables tables;
    drawSweepFrame(body, constants, 0.0f, tables, screen);
    float sweepStep = 1.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawSweepFrame(body, constants, sweepStep, tables, screen));
        benchmark::ClobberMemory();
        sweepStep = sweepStep == constants.sweepEnd ? 1.0f : sweepStep + 1.0f;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["edges"] = body.edgeCount;
}

// The same frame with hidden edges dashed: its visibility from the hull,
// every old edge erased as drawn, then the hidden and the visible edges.
void DashedSweepFrameCost(benchmark::State& state, BenchBody which) {
    ImmediateBackend backend;
    GraphicsScreen screen(backend);
    const Body body = makeBody(which, screen);
    const SweepConstants constants = startUpConstants();
    const FixedVisibility dashed(true);
    const BodyHull hull = hullOf(body);
    SweepTables tables;
    EdgeVisibility visibility;
    float sweepStep = 0.0f;
    for (auto _ : state) {
        const SweepFrame frame = computeSweepFrame(constants, sweepStep);
        drawSweepFrame(body, frame, tables, screen, {&dashed, &hull}, visibility);
        benchmark::DoNotOptimize(visibility);
        benchmark::ClobberMemory();
        sweepStep = sweepStep == constants.sweepEnd ? 1.0f : sweepStep + 1.0f;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["faces"] = hull.faceCount;
}

// The hull, found once for each body shown.
void HullCost(benchmark::State& state, BenchBody which) {
    ImmediateBackend backend;
    GraphicsScreen screen(backend);
    const Body body = makeBody(which, screen);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hullOf(body));
    }
    state.SetItemsProcessed(state.iterations());
}

// All 61 frames and the closing wait, as the flow runs the sweep.
void WholeSweepCost(benchmark::State& state, BenchBody which) {
    ImmediateBackend backend('m');
    GraphicsScreen screen(backend);
    const Body body = makeBody(which, screen);
    const SweepConstants constants = startUpConstants();
    SweepTables tables;
    for (auto _ : state) {
        runAxonometrySweep(body, constants, tables, screen);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * sweepFrames);
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations() * sweepFrames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(SweepFrameCost, octahedron, BenchBody::Octahedron);
BENCHMARK_CAPTURE(SweepFrameCost, pyramid, BenchBody::Pyramid);
BENCHMARK_CAPTURE(SweepFrameCost, cuboid, BenchBody::Cuboid);
BENCHMARK_CAPTURE(SweepFrameCost, points20_edges40, BenchBody::Largest);

BENCHMARK_CAPTURE(DashedSweepFrameCost, octahedron, BenchBody::Octahedron);
BENCHMARK_CAPTURE(DashedSweepFrameCost, points20_edges40, BenchBody::Largest);
BENCHMARK_CAPTURE(HullCost, octahedron, BenchBody::Octahedron);
BENCHMARK_CAPTURE(HullCost, points20_edges40, BenchBody::Largest);

BENCHMARK_CAPTURE(WholeSweepCost, octahedron, BenchBody::Octahedron)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeSweepCost, pyramid, BenchBody::Pyramid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeSweepCost, cuboid, BenchBody::Cuboid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeSweepCost, points20_edges40, BenchBody::Largest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessal::bench
