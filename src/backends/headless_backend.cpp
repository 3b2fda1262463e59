#include "backends/headless_backend.h"

#include <chrono>
#include <thread>

#include "base/program_stop.h"
#include "base/stop_signal.h"

namespace tessal {

Key HeadlessBackend::waitKey() {
    stopIfSignalled();
    throw ProgramStop{0};
}

std::optional<Key> HeadlessBackend::pollKey() {
    stopIfSignalled();
    return std::nullopt;
}

void HeadlessBackend::holdFrame() {
    // The hold is slept in short slices, so that a stop signal ends even a
    // run paced at a minute a frame at once. Deadlines count from the start
    // of the hold: slicing adds no time.
    using Clock = std::chrono::steady_clock;
    constexpr auto slice = std::chrono::milliseconds(20);
    const Clock::time_point end = Clock::now() + std::chrono::microseconds(frameMicroseconds_);
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        stopIfSignalled();
        std::this_thread::sleep_for(end - now < slice ? end - now : slice);
    }
    stopIfSignalled();
}

}  // namespace tessal
