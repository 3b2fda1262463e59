// The sweep's pace in the window: the window backend with its default frame
// time holds 61 frames of the octahedron, each computed and drawn as the
// sweep draws it, and the tool reports the whole sweep's duration and how
// far each frame-to-frame time strays from the pace.
//   cmake --preset release && cmake --build --preset release
//   build/bench/sweep_pacing [--sweeps N] [--frame-us US]   (SDL's dummy driver unless
//   SDL_VIDEODRIVER says otherwise, e.g. SDL_VIDEODRIVER=x11 under Xvfb)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "backends/window/window_backend.h"
#include "bench_support.h"
#include "figures.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace tessal;

constexpr int sweepFrames = 61;
constexpr double totalTolerance = 0.03;              // of the whole sweep
constexpr double frameToleranceMicroseconds = 4000;  // 95th percentile

double microsecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

using tessal::bench::percentile;

struct Sweep {
    double totalMicroseconds = 0;
    std::vector<double> frameMicroseconds;  // frame W - 1 shown to frame W shown
};

// The frame is drawn, held (presented, then waited for), then the keyboard
// polled once: the order of the program's sweep.
Sweep paceOneSweep(GraphicsScreen& screen, const Body& body) {
    const SweepConstants constants = bench::startUpConstants();
    SweepTables tables;
    Sweep sweep;
    const Clock::time_point start = Clock::now();
    Clock::time_point previous = start;
    for (int step = 0; step < sweepFrames; ++step) {
        bench::drawSweepFrame(body, constants, static_cast<float>(step), tables, screen);
        screen.holdFrame();
        const Clock::time_point shown = Clock::now();
        if (step > 0) {
            sweep.frameMicroseconds.push_back(microsecondsBetween(previous, shown));
        }
        previous = shown;
        screen.pollKey();
    }
    sweep.totalMicroseconds = microsecondsBetween(start, previous);
    return sweep;
}

}  // namespace

int main(int argc, char** argv) {
    int sweeps = 3;
    WindowOptions options;
    for (int argument = 1; argument < argc; ++argument) {
        if (std::strcmp(argv[argument], "--sweeps") == 0 && argument + 1 < argc) {
            sweeps = std::max(1, std::atoi(argv[++argument]));
        } else if (std::strcmp(argv[argument], "--frame-us") == 0 && argument + 1 < argc) {
            // Another pace than the program's: for a short trial run.
            options.frameMicroseconds = std::max(1, std::atoi(argv[++argument]));
        } else {
            std::fprintf(stderr, "usage: sweep_pacing [--sweeps N] [--frame-us US]\n");
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const double pace = static_cast<double>(options.frameMicroseconds);
    const double target = sweepFrames * pace;
    try {
        WindowBackend window(options);
        GraphicsScreen screen(window);
        const Body body = bench::makeBody(bench::BenchBody::Octahedron, screen);
        std::vector<double> deviations;
        double worstTotalShare = 0;
        std::printf("video driver: %s\n", std::getenv("SDL_VIDEODRIVER"));
        std::printf("pace: %.0f us a frame, %d frames: %.0f us\n", pace, sweepFrames, target);
        for (int number = 1; number <= sweeps; ++number) {
            // Longer than a frame: the next sweep starts its pace anew.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const Sweep sweep = paceOneSweep(screen, body);
            const double share = (sweep.totalMicroseconds - target) / target;
            worstTotalShare = std::max(worstTotalShare, std::fabs(share));
            for (const double frame : sweep.frameMicroseconds) {
                deviations.push_back(std::fabs(frame - pace));
            }
            const auto [shortest, longest] =
                std::minmax_element(sweep.frameMicroseconds.begin(), sweep.frameMicroseconds.end());
            std::printf("sweep %d: %.0f us (%+.2f %%), frames %.0f to %.0f us\n", number,
                        sweep.totalMicroseconds, share * 100, *shortest, *longest);
        }
        const double p95 = percentile(deviations, 0.95);
        const double worst = percentile(deviations, 1.0);
        std::printf(
            "frame-to-frame deviation from the pace: median %.0f us, 95th percentile "
            "%.0f us, largest %.0f us (%zu frames)\n",
            percentile(deviations, 0.5), p95, worst, deviations.size());
        std::printf("whole sweep within 3 %%: %s (worst %.2f %%)\n",
                    worstTotalShare <= totalTolerance ? "yes" : "NO", worstTotalShare * 100);
        std::printf("95th percentile within 4 ms: %s\n",
                    p95 <= frameToleranceMicroseconds ? "yes" : "NO");
    } catch (const WindowUnavailable& unavailable) {
        std::fprintf(stderr, "sweep_pacing: %s\n", unavailable.what());
        return 3;
    }
    return 0;
}
