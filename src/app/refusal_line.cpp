#include "app/refusal_line.h"

#include <cstdio>

#include "base/message_catalog.h"
#include "views/edge_visibility.h"

namespace tessal {

void RefusalLine::hiddenEdgesShown(View view, const Body& body, const BodyHull& hull,
                                   const EdgeVisibility& visibility) {
    // The front view is the first picture of every body shown.
    if (view == View::Front && hull.refusal != VisibilityRefusal::None) {
        std::fprintf(
            stderr, "tessalvorkantion: %s\n",
            filled(tr("--visibility: every edge drawn solid: %s"), {refusalReason(hull.refusal)})
                .c_str());
    }
    next_.hiddenEdgesShown(view, body, hull, visibility);
}

}  // namespace tessal
