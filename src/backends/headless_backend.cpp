#include "backends/headless_backend.h"

#include <chrono>
#include <thread>

#include "base/program_stop.h"

namespace tessal {

Key HeadlessBackend::waitKey() {
    throw ProgramStop{0};
}

void HeadlessBackend::holdFrame() {
    if (frameMicroseconds_ > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(frameMicroseconds_));
    }
}

}  // namespace tessal
