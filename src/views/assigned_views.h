// The three assigned orthographic views of the current body, each with its
// axis cross: front and top view, a key, the side view, a key, and the
// status text of the sweep that follows at once.
#pragma once

#include "bodies/body.h"
#include "screen/graphics_screen.h"
#include "views/axis_cross.h"
#include "views/hidden_edge_style.h"
#include "views/views_observer.h"

namespace tessal {

// Starts on the screen the load or entry has just cleared.
void showAssignedViews(const Body& body, AxisCross& cross, GraphicsScreen& screen);
// The same, telling the observer as each view is drawn.
void showAssignedViews(const Body& body, AxisCross& cross, GraphicsScreen& screen,
                       ViewsObserver& observer);
// The same, with the hidden edges dashed when the style says so.
void showAssignedViews(const Body& body, AxisCross& cross, GraphicsScreen& screen,
                       ViewsObserver& observer, const HiddenEdgeStyle& style);

}  // namespace tessal
