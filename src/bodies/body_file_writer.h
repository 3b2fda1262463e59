// A body written as a body file, the Wavefront OBJ text that readBodyFile
// reads back to the same body: what --save-body and the page's "Körper
// speichern" write.
#pragma once

#include <string>
#include <string_view>

#include "bodies/body.h"
#include "bodies/built_in_body.h"

namespace tessal {

// The body as a body file that readBodyFile reads back to the same body:
// the points up to the count (and any slot above it that an edge names),
// every edge as "l a b" in order, the magnification in the program's
// comment; "o NAME" when `name` is not empty.
std::string writeBodyFile(const Body& body, std::string_view name);

// How many points a written body holds: those up to the count, and more
// where an edge names a slot above it (which keeps an earlier body's point).
int pointsToWrite(const Body& body);

// Appends the number in the fewest digits that the line entry reads back
// to the same value ("1.5", "-2", "1e-05").
void appendExactNumber(std::string& text, float value);

// Appends the point's three coordinates, `separator` between them.
void appendCoordinates(std::string& text, const Body& body, int point, char separator);

}  // namespace tessal
