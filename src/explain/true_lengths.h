// The true length of every edge of a body and how each view shows it: its
// lengths in the Grundriss (top view, x and y), the Aufriss (front view, y
// and z) and the Kreuzriss (side view, x and z), and its angles of
// inclination to the Grundriss and the Aufriss planes. In the body's own
// units, before magnification. Also the table of them, as CSV text.
#pragma once

#include <string>

#include "bodies/body.h"

namespace tessal {

struct EdgeLengths {
    int edge = 0;
    int startPoint = 0;
    int endPoint = 0;
    double topViewLength = 0.0;
    double frontViewLength = 0.0;
    double sideViewLength = 0.0;
    double trueLength = 0.0;
    double inclinationToTopPlane = 0.0;    // degrees, 0 to 90
    double inclinationToFrontPlane = 0.0;  // degrees, 0 to 90
};

struct BodyLengths {
    int edgeCount = 0;
    EdgeLengths edges[edgeSlots] = {};  // 0 to edgeCount - 1
};

// Every edge the views draw, in their order; edges whose point numbers lie
// outside the body's slots are left out, as the views leave them out.
BodyLengths lengthsOf(const Body& body);

// A header row and one row per edge, comma-separated, with a decimal point:
// lengths to three decimals, angles to two. UTF-8.
std::string lengthsTable(const BodyLengths& lengths);

}  // namespace tessal
