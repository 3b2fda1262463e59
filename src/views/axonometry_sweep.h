// The body turning in normal axonometry in the bottom-right quarter: 61
// frames drawn in place, each new edge right after the old one is erased
// by drawing it again in the background colour. "h" after a frame halts and
// shows the two axis angles, "w" goes on, and "m" after the last frame ends
// the sweep. The keyboard is polled exactly once per frame.
#pragma once

#include "bodies/body.h"
#include "screen/graphics_screen.h"
#include "views/hidden_edge_style.h"
#include "views/sweep_constants.h"
#include "views/sweep_frame.h"
#include "views/views_observer.h"

namespace tessal {

enum class SweepState { Sweeping, Halted, AwaitingMenuKey };

void runAxonometrySweep(const Body& body, const SweepConstants& constants, SweepTables& tables,
                        GraphicsScreen& screen);
// The same, telling the observer of every frame drawn, halt and continue.
void runAxonometrySweep(const Body& body, const SweepConstants& constants, SweepTables& tables,
                        GraphicsScreen& screen, ViewsObserver& observer);
// The same, with the hidden edges of every frame dashed when the style says so.
void runAxonometrySweep(const Body& body, const SweepConstants& constants, SweepTables& tables,
                        GraphicsScreen& screen, ViewsObserver& observer,
                        const HiddenEdgeStyle& style);

// One frame on the screen: the points' images and edges' ends, then each
// old edge erased and its new one drawn, then the frame remembered for the
// next erase. Frame 0 erases nothing.
void drawSweepFrame(const Body& body, const SweepFrame& frame, SweepTables& tables,
                    GraphicsScreen& screen);
// The same with hidden edges dashed when the style says so: then every old
// edge is erased first, as it was drawn, and `visibility` gets the frame's
// hidden edges (none without dashes). True when the frame's edges were
// judged, whether or not any are dashed.
bool drawSweepFrame(const Body& body, const SweepFrame& frame, SweepTables& tables,
                    GraphicsScreen& screen, const HiddenEdgeStyle& style,
                    EdgeVisibility& visibility);

// The line the halt prints on row 13 (and ends), for frame W.
void showHaltLine(const SweepConstants& constants, float sweepStep, GraphicsScreen& screen);

}  // namespace tessal
