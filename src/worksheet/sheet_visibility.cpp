/*
 * Marks the hidden edges of all four pictures by testing one hull of the body against each
 * picture's own direction of sight.
 */
#include "worksheet/sheet_visibility.h"

#include <memory>

#include "views/edge_visibility.h"

namespace tessal {

void hideEdges(const WorksheetSubject& subject, SheetChoices& choices) {
    const auto hull = std::make_unique<BodyHull>(hullOf(subject.body));
    float lastStep = 0.0f;
    const SweepFrame frame = sheetFrame(subject, lastStep);
    for (int picture = 0; picture < pictureCount; ++picture) {
        const View view = static_cast<View>(picture);
        // Three sights depend on the view alone; the axonometry's follows the angles of its frame.
        const SightDirection sight = view == View::Axonometry ? sightOf(frame) : sightOf(view);
        const EdgeVisibility visibility = edgeVisibility(subject.body, *hull, sight);
        for (int edge = 0; edge < edgeSlots; ++edge) {
            choices.hidden[picture][edge] = visibility.hidden[edge];
        }
    }
}

}  // namespace tessal
