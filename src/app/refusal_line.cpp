#include "app/refusal_line.h"

#include <cstdio>

#include "views/edge_visibility.h"

namespace tessal {

void RefusalLine::hiddenEdgesShown(View view, const Body& body, const BodyHull& hull,
                                   const EdgeVisibility& visibility) {
    // The front view is the first picture of every body shown.
    if (view == View::Front && hull.refusal != VisibilityRefusal::None) {
        std::fprintf(stderr, "tessalvorkantion: --visibility: every edge drawn solid: %s\n",
                     refusalReason(hull.refusal));
    }
    next_.hiddenEdgesShown(view, body, hull, visibility);
}

}  // namespace tessal
