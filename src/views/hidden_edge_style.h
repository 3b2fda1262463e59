// What the views and the sweep need to draw a body's hidden edges dashed:
// the choice, asked afresh for every picture, and the hull of the body
// shown, which decides which edges are hidden.
#pragma once

#include "base/visibility_choice.h"
#include "views/edge_visibility.h"

namespace tessal {

// How one picture is drawn, from one look at the choice.
struct PictureVisibility {
    bool judged = false;   // its edges judged (a refused body too, to say why)
    bool dashing = false;  // and some of them may be dashed
};

struct HiddenEdgeStyle {
    const VisibilityChoice* choice = nullptr;  // null: every edge solid
    const BodyHull* hull = nullptr;

    // Asks the choice once, as a picture is about to be drawn.
    PictureVisibility forPicture() const {
        const bool judged = choice != nullptr && hull != nullptr && choice->dashHidden();
        return {judged, judged && hull->refusal == VisibilityRefusal::None};
    }
};

}  // namespace tessal
