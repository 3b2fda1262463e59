// What the views and the sweep tell whoever follows them (the explanation
// panel of --explain): which view has just been drawn, each sweep frame with
// its projection, halts and continues. The views know nothing of how it is
// shown; the default does nothing, so a run without a follower is unchanged.
#pragma once

#include <optional>

#include "bodies/body.h"
#include "bodies/built_in_body.h"
#include "views/sweep_frame.h"

namespace tessal {

struct BodyHull;
struct EdgeVisibility;

// The four quarters of the screen, in the order they are drawn.
enum class View { Front, Top, Side, Axonometry };

class ViewsObserver {
public:
    virtual ~ViewsObserver() = default;

    // The flow: the body about to be shown, built in or typed in (empty).
    virtual void bodyShown(std::optional<BuiltInBody> /*builtIn*/) {}
    // The same body's record, as the views are about to draw it.
    virtual void bodyRecordShown(const Body& /*body*/) {}
    // With hidden edges dashed: the picture of `view` about to be told by
    // viewShown or frameDrawn hides these edges of `body` (none when the
    // hull refuses the body; its refusal says why).
    virtual void hiddenEdgesShown(View /*view*/, const Body& /*body*/, const BodyHull& /*hull*/,
                                  const EdgeVisibility& /*visibility*/) {}
    // A view has been drawn into its quarter; the sweep's as it starts.
    virtual void viewShown(View /*view*/) {}
    // A sweep frame is on the screen; `lastStep` is the number of the last frame.
    virtual void frameDrawn(const SweepFrame& /*frame*/, float /*lastStep*/) {}
    // "h" halted the sweep after this frame; "w" continued it.
    virtual void halted(const SweepFrame& /*frame*/) {}
    virtual void continued() {}
    // No frame follows: the sweep waits for "m".
    virtual void sweepEnded() {}
    // "m" was pressed: the views are left for the menu.
    virtual void viewsLeft() {}
};

}  // namespace tessal
