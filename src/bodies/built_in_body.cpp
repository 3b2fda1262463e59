/*
 * Loads a built-in body by reading past the values of the bodies before it and then taking its own
 * points and edges from the same read position, which must stand at the start of the data.
 */
#include "bodies/built_in_body.h"

namespace tessal {

const char* builtInBodyName(BuiltInBody body) {
    constexpr const char* names[] = {"Oktaeder", "Pyramide", "Quader"};
    return names[static_cast<int>(body)];
}

namespace {

struct BuiltInBodyFacts {
    float pointCount;
    float edgeCount;
    int valuesBefore;  // the records of the bodies before this one
    float magnification;
};

// Indexed by BuiltInBody, so the order must match. The octahedron has 6 * 3 + 12 * 2 = 42 values
// and the pyramid 5 * 3 + 8 * 2 = 31, which puts the cuboid after 73.
constexpr BuiltInBodyFacts facts[] = {
    {6.0f, 12.0f, 0, 40.0f},
    {5.0f, 8.0f, 42, 25.0f},
    {8.0f, 12.0f, 73, 15.0f},
};

}  // namespace

void loadBuiltInBody(BuiltInBody which, Body& body, BuiltInData& data, GraphicsScreen& screen) {
    const BuiltInBodyFacts& chosen = facts[static_cast<int>(which)];
    body.pointCount = chosen.pointCount;
    body.edgeCount = chosen.edgeCount;
    for (int skipped = 0; skipped < chosen.valuesBefore; ++skipped) {
        readBuiltInValue(data);
    }
    forEachNumber(body.pointCount, pointSlots, [&](int point) {
        // Each read moves the position on, so these statements must keep the order of the records.
        body.pointX[point] = readBuiltInValue(data);
        body.pointY[point] = readBuiltInValue(data);
        body.pointZ[point] = readBuiltInValue(data);
    });
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        body.edgeStart[edge] = readBuiltInValue(data);
        body.edgeEnd[edge] = readBuiltInValue(data);
    });
    body.magnification = chosen.magnification;
    screen.clearScreen();
}

}  // namespace tessal
