// The title screen and the two menus. A choice out of range is asked for
// again on the next row; the menu is not redrawn.
#pragma once

#include <cstdint>

#include "bodies/body.h"
#include "bodies/built_in_data.h"
#include "flow/flow_screen.h"
#include "screen/graphics_screen.h"

namespace tessal {

FlowScreen showTitleScreen(GraphicsScreen& screen);
FlowScreen runProgramSelection(GraphicsScreen& screen, std::int16_t& menuChoice);
// Rewinds the built-in data before drawing, and loads the body chosen.
FlowScreen runBodySelection(GraphicsScreen& screen, std::int16_t& menuChoice, Body& body,
                            BuiltInData& data);

}  // namespace tessal
