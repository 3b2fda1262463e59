// The dialog in which the user types a body of their own: the two counts,
// the coordinates of every point, the two point numbers of every edge and
// the magnification. Each value is stored as typed, right after its entry.
// Only what the body record can hold is taken: more than 20 points, more
// than 40 edges, or an edge's point number that does not round into 0 to 20
// is asked for again, like a menu choice out of range.
#pragma once

#include "bodies/body.h"
#include "screen/graphics_screen.h"

namespace tessal {

// Ends with a cleared screen.
void enterFreeBody(Body& body, GraphicsScreen& screen);

}  // namespace tessal
