// The current body: numbered points and the edges that join them, with the
// magnification the views draw it at. One record for the whole run; every
// load or entry overwrites the counts and slots 1 up to the counts, so the
// other slots keep what earlier bodies left there. Slot 0 is never written.
#pragma once

#include <optional>

#include "numbers/round_to_integer.h"

namespace tessal {

inline constexpr int pointSlots = 21;  // points 1 to 20, slot 0 the origin
inline constexpr int edgeSlots = 41;   // edges 1 to 40

struct Body {
    float pointCount = 0.0f;
    float edgeCount = 0.0f;
    float pointX[pointSlots] = {};
    float pointY[pointSlots] = {};
    float pointZ[pointSlots] = {};
    float edgeStart[edgeSlots] = {};
    float edgeEnd[edgeSlots] = {};
    float magnification = 0.0f;
};

// Counts are reals: numbers 1, 2, 3, ... while they do not exceed the count,
// tested before the first, so a count below 1 gives none and a fraction acts
// like its whole part. The numbers never pass the slots there are.
template <typename Visit>
void forEachNumber(float count, int slots, Visit visit) {
    for (float number = 1.0f; number <= count && number < static_cast<float>(slots);
         number = number + 1.0f) {
        visit(static_cast<int>(number));
    }
}

// The slot a point number in an edge selects, rounded halves away from zero;
// nothing when it lies outside the slots (the entry refuses such numbers).
inline std::optional<int> pointSlot(float pointNumber) {
    const float rounded = roundHalfAwayFromZero(pointNumber);
    if (!(rounded >= 0.0f && rounded < static_cast<float>(pointSlots))) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

}  // namespace tessal
