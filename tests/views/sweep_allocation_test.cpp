// Nothing is allocated while the sweep runs, with hidden edges dashed too:
// every frame's visibility is worked out in fixed-size tables. This test
// file counts the allocations of its whole executable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "base/visibility_choice.h"
#include "bodies/body.h"
#include "support/scripted_screen.h"
#include "views/axonometry_sweep.h"
#include "views/edge_visibility.h"

namespace {
int allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace tessal {
namespace {

TEST(SweepAllocation, DashedFramesAllocateNothing) {
    Body body;  // the octahedron
    const float points[6][3] = {{1, 0, 0},  {0, 1, 0}, {-1, 0, 0},
                                {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5},
                              {3, 5}, {4, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}};
    for (int i = 0; i < 6; ++i) {
        body.pointX[i + 1] = points[i][0];
        body.pointY[i + 1] = points[i][1];
        body.pointZ[i + 1] = points[i][2];
    }
    for (int k = 0; k < 12; ++k) {
        body.edgeStart[k + 1] = static_cast<float>(edges[k][0]);
        body.edgeEnd[k + 1] = static_cast<float>(edges[k][1]);
    }
    body.pointCount = 6.0f;
    body.edgeCount = 12.0f;
    body.magnification = 40.0f;
    const FixedVisibility dashed(true);
    const BodyHull hull = hullOf(body);
    testing::ScriptedScreen scripted;
    SweepTables tables;
    EdgeVisibility visibility;
    int hiddenFrames = 0;
    const int before = allocations;
    for (int w = 0; w <= 60; ++w) {
        const SweepFrame frame = computeSweepFrame(sweepConstantsAtStartUp, static_cast<float>(w));
        drawSweepFrame(body, frame, tables, scripted.screen, {&dashed, &hull}, visibility);
        hiddenFrames += visibility.hidden[3] ? 1 : 0;  // 3-4 is hidden in every frame
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(hiddenFrames, 61);
}

}  // namespace
}  // namespace tessal
