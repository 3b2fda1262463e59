// What the views and the sweep need to draw a body's hidden edges dashed:
// the choice, asked afresh for every picture, and the hull of the body
// shown, which decides which edges are hidden.
#pragma once

#include "base/visibility_choice.h"
#include "views/edge_visibility.h"

namespace tessal {

struct HiddenEdgeStyle {
    const VisibilityChoice* choice = nullptr;  // null: every edge solid
    const BodyHull* hull = nullptr;

    // Whether this picture is judged at all (a refused body is, to say why).
    bool judged() const { return choice != nullptr && hull != nullptr && choice->dashHidden(); }
    // Whether some of its edges may be dashed.
    bool dashing() const { return judged() && hull->refusal == VisibilityRefusal::None; }
};

}  // namespace tessal
