// What the panel says with hidden edges dashed: the hidden edges of each
// view while the views are shown, those of the frame during the sweep
// (named by the points they join, "3-4"), or why the body keeps every edge
// solid. Rows of their own, written over the panel's other rows only where
// those are empty.
#pragma once

#include "base/panel.h"
#include "bodies/body.h"
#include "views/edge_visibility.h"
#include "views/views_observer.h"

namespace tessal {

struct HiddenEdgeList {
    bool judged = false;  // false: this picture was drawn without dashes
    int count = 0;
    int start[edgeSlots] = {};
    int end[edgeSlots] = {};
};

struct HiddenEdgeRows {
    HiddenEdgeList views[4];  // in the order of View
    VisibilityRefusal refusal = VisibilityRefusal::None;
    bool justNoted = false;  // the picture about to be shown has its list
};

// Keeps the hidden edges of the picture about to be shown.
void noteHiddenEdges(View view, const Body& body, const BodyHull& hull,
                     const EdgeVisibility& visibility, HiddenEdgeRows& rows);
// The picture of `view` is shown: without a list noted just before (the
// page's "Sichtbarkeit" unticked), it lists nothing.
void pictureShown(View view, HiddenEdgeRows& rows);

// The rows for the views (before the sweep), or for the frame.
void writeHiddenEdgeRows(const HiddenEdgeRows& rows, bool sweeping, Panel& panel);

}  // namespace tessal
