/*
 * Measures a body's edges from the coordinate differences of their end points and sets the results
 * out as CSV text. lengthsOf does all the geometry, and lengthsTable only formats its result, so
 * the body may have changed by the time the table is written.
 */
#include "explain/true_lengths.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace tessal {

namespace {

// The angle between an edge and a plane: the rise out of it against the
// length of the edge's picture in it.
double inclinationDegrees(double rise, double lengthInPlane) {
    // Dropping the sign keeps the angle between 0 and 90. With atan2 an edge at right angles to
    // the plane, of length 0 in it, gives 90 without a division by zero.
    return std::atan2(std::fabs(rise), lengthInPlane) * 180.0 / std::numbers::pi;
}

}  // namespace

BodyLengths lengthsOf(const Body& body) {
    BodyLengths lengths;
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        const auto s = pointSlot(body.edgeStart[k]);
        const auto e = pointSlot(body.edgeEnd[k]);
        // Leaves out this edge only. The stored edges stay packed, and edge.edge keeps the body's
        // own number, so gaps show in the table.
        if (!s || !e) {
            return;
        }
        const double dx = static_cast<double>(body.pointX[*e]) - body.pointX[*s];
        const double dy = static_cast<double>(body.pointY[*e]) - body.pointY[*s];
        const double dz = static_cast<double>(body.pointZ[*e]) - body.pointZ[*s];
        EdgeLengths& edge = lengths.edges[lengths.edgeCount++];
        edge.edge = k;
        edge.startPoint = *s;
        edge.endPoint = *e;
        edge.topViewLength = std::hypot(dx, dy);
        edge.frontViewLength = std::hypot(dy, dz);
        edge.sideViewLength = std::hypot(dx, dz);
        edge.trueLength = std::hypot(dx, dy, dz);
        // The rise is the difference the view leaves out: dz for the top view, dx for the front
        // view. Differences of 3, 4 and 12 give a top view length of 5, a true length of 13, and
        // inclinations of 67.38 and 13.34 degrees.
        edge.inclinationToTopPlane = inclinationDegrees(dz, edge.topViewLength);
        edge.inclinationToFrontPlane = inclinationDegrees(dx, edge.frontViewLength);
    });
    return lengths;
}

// A body without usable edges yields the header row alone.
std::string lengthsTable(const BodyLengths& lengths) {
    std::string table =
        "Kante,Anfangspunkt,Endpunkt,Länge im Grundriss,Länge im Aufriss,Länge im Kreuzriss,"
        "wahre Länge,Neigung zum Grundriss (°),Neigung zum Aufriss (°)\n";
    char row[512];  // nine numbers of up to 45 characters each
    for (int i = 0; i < lengths.edgeCount; ++i) {
        const EdgeLengths& e = lengths.edges[i];
        // "C" formatting: the decimal point whatever the locale.
        std::snprintf(row, sizeof row, "%d,%d,%d,%.3f,%.3f,%.3f,%.3f,%.2f,%.2f\n", e.edge,
                      e.startPoint, e.endPoint, e.topViewLength, e.frontViewLength,
                      e.sideViewLength, e.trueLength, e.inclinationToTopPlane,
                      e.inclinationToFrontPlane);
        table += row;
    }
    return table;
}

}  // namespace tessal
