// The cost of the three assigned orthographic views with their axis crosses
// and status texts, on a screen whose two waits return a key at once.
//   cmake --preset release && cmake --build --preset release
//   build/bench/tessal_benchmarks --benchmark_filter=AssignedViews
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "views/assigned_views.h"

namespace tessal::bench {
namespace {

// Drawing over the views of the pass before costs the same as drawing on
// a cleared screen: every pixel is set, none is read.
void AssignedViewsCost(benchmark::State& state, BenchBody which) {
    ImmediateBackend backend('a');
    GraphicsScreen screen(backend);
    const Body body = makeBody(which, screen);
    AxisCross cross;
    for (auto _ : state) {
        showAssignedViews(body, cross, screen);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(AssignedViewsCost, octahedron, BenchBody::Octahedron);
BENCHMARK_CAPTURE(AssignedViewsCost, pyramid, BenchBody::Pyramid);
BENCHMARK_CAPTURE(AssignedViewsCost, cuboid, BenchBody::Cuboid);
BENCHMARK_CAPTURE(AssignedViewsCost, points20_edges40, BenchBody::Largest);

}  // namespace
}  // namespace tessal::bench
