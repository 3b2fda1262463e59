// Loading one of the built-in bodies into the body record from the built-in
// data, which the body menu has just rewound.
#pragma once

#include "bodies/body.h"
#include "bodies/built_in_data.h"
#include "screen/graphics_screen.h"

namespace tessal {

enum class BuiltInBody { Octahedron, Pyramid, Cuboid };

// Its German name, as the panel, the worksheet and a saved body file give it:
// "Oktaeder", "Pyramide", "Quader".
const char* builtInBodyName(BuiltInBody body);

// Reads the body, sets its magnification and clears the screen.
void loadBuiltInBody(BuiltInBody which, Body& body, BuiltInData& data, GraphicsScreen& screen);

}  // namespace tessal
