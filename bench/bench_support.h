// What the benchmarks and the pacing tool share: the bodies they draw, the
// sweep constants as start-up sets them, a backend that never waits, and
// one sweep frame computed and drawn the way the sweep does it.
#pragma once

#include <optional>

#include "base/screen_backend.h"
#include "bodies/body.h"
#include "screen/graphics_screen.h"
#include "views/sweep_constants.h"
#include "views/sweep_frame.h"

namespace tessal::bench {

// The three built-in bodies, and the largest body the tables hold: 20
// points and 40 edges (a decagonal prism with one diagonal on each side).
enum class BenchBody { Octahedron, Pyramid, Cuboid, Largest };

// Loads through the real built-in data, as the body menu does (the screen
// is cleared on the way).
Body makeBody(BenchBody which, GraphicsScreen& screen);

SweepConstants startUpConstants();

// Shows nothing, finds no key in a poll, and answers every wait at once
// with the same key ("m" ends the sweep's closing wait, and any key the
// waits of the views).
class ImmediateBackend final : public ScreenBackend {
public:
    explicit ImmediateBackend(char answer = 'm') : answer_(Key::character(answer)) {}

    void present(const Framebuffer&) override {}
    std::optional<Key> pollKey() override { return std::nullopt; }
    Key waitKey() override { return answer_; }
    void beep() override {}
    void holdFrame() override {}

private:
    Key answer_;
};

// Frame W of the sweep up to its keyboard poll, without the hold: the frame's
// values, the points and edges projected, each old edge erased right before
// its new one is drawn (nothing erased at W = 0), and the frame remembered.
// Returns false when the frame is not drawable.
bool drawSweepFrame(const Body& body, const SweepConstants& constants, float sweepStep,
                    SweepTables& tables, GraphicsScreen& screen);

}  // namespace tessal::bench
