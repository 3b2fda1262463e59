// The image angles of a normal axonometry typed in at the wait for "m":
// "Winkel der x-Achse?" and "Winkel der y-Achse?" on text row 13, where the
// halt line stands, each asked again until it is in range. When it is done
// the rows it wrote on show again what they showed before it.
#pragma once

#include "screen/graphics_screen.h"
#include "views/sweep_constants.h"

namespace tessal {

inline constexpr int imageAngleEntryRow = 13;

struct TypedImageAngles {
    float alphaDegrees = 0.0f;
    float betaDegrees = 0.0f;
};

TypedImageAngles readImageAngles(GraphicsScreen& screen, const SweepConstants& constants);

}  // namespace tessal
