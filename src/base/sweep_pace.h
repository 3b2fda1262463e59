// The pace of the axonometry sweep: in a window its 61 frames take about
// four seconds, and a headless recording times them the same way.
#pragma once

namespace tessal {

inline constexpr long sweepFrameMicroseconds = 4000000 / 61;

constexpr long microsecondsFromMilliseconds(long milliseconds) {
    return milliseconds * 1000;
}

constexpr long long millisecondsFromMicroseconds(long long microseconds) {
    return microseconds / 1000;
}

}  // namespace tessal
