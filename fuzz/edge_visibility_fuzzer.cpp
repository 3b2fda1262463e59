// Feeds arbitrary bodies (up to 20 points on a small grid, or thirds of it,
// and up to 40 edges, some to point 0 or outside the slots) and lines of
// sight to the edge visibility. It never fails and stays in its tables; a
// refused body hides nothing; no edge is hidden from both sides; and the
// body twice as large (exact in single precision) is judged the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "bodies/body.h"
#include "views/edge_visibility.h"

namespace {

using tessal::Body;
using tessal::BodyHull;
using tessal::EdgeVisibility;
using tessal::SightDirection;

// A coordinate from one byte: -4 to 4, in thirds when the high bit is set.
float coordinate(std::uint8_t byte) {
    const float whole = static_cast<float>(byte % 9) - 4.0f;
    return (byte & 0x80) != 0 ? whole / 3.0f : whole;
}

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t next() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    Body body;
    const int points = in.next() % 21;
    const int edges = in.next() % 41;
    for (int i = 1; i <= points; ++i) {
        body.pointX[i] = coordinate(in.next());
        body.pointY[i] = coordinate(in.next());
        body.pointZ[i] = coordinate(in.next());
    }
    for (int k = 1; k <= edges; ++k) {
        body.edgeStart[k] = static_cast<float>(in.next() % 23);  // 21 and 22 lie outside
        body.edgeEnd[k] = static_cast<float>(in.next() % 23);
    }
    body.pointCount = static_cast<float>(points);
    body.edgeCount = static_cast<float>(edges);
    const SightDirection sight{coordinate(in.next()), coordinate(in.next()), coordinate(in.next())};
    const SightDirection opposite{-sight.x, -sight.y, -sight.z};

    const BodyHull hull = tessal::hullOf(body);
    if (hull.faceCount < 0 || hull.faceCount > tessal::hullFaceSlots) {
        std::abort();
    }
    const EdgeVisibility seen = tessal::edgeVisibility(body, hull, sight);
    const EdgeVisibility behind = tessal::edgeVisibility(body, hull, opposite);
    Body twice = body;
    for (int i = 0; i < tessal::pointSlots; ++i) {
        twice.pointX[i] *= 2.0f;
        twice.pointY[i] *= 2.0f;
        twice.pointZ[i] *= 2.0f;
    }
    const BodyHull twiceHull = tessal::hullOf(twice);
    const EdgeVisibility twiceSeen = tessal::edgeVisibility(twice, twiceHull, sight);
    if (twiceHull.refusal != hull.refusal || twiceHull.faceCount != hull.faceCount) {
        std::abort();
    }
    for (int k = 0; k < tessal::edgeSlots; ++k) {
        const bool refused = hull.refusal != tessal::VisibilityRefusal::None;
        if ((refused && seen.hidden[k]) || (seen.hidden[k] && behind.hidden[k]) ||
            twiceSeen.hidden[k] != seen.hidden[k]) {
            std::abort();
        }
    }
    return 0;
}
