// What a worksheet shows, gathered while the program runs: the body last
// shown by the views, its name, and the sweep frame last drawn for it.
// Follows the views as their observer; it only copies, so the run is the
// same with it or without it.
#pragma once

#include <optional>

#include "bodies/body.h"
#include "bodies/built_in_body.h"
#include "views/sweep_frame.h"
#include "views/views_observer.h"

namespace tessal {

struct WorksheetSubject {
    bool bodyKnown = false;              // false until the views have shown a body
    std::optional<BuiltInBody> builtIn;  // empty for a typed body
    Body body;
    bool frameKnown = false;  // false until the sweep has drawn a frame of it
    SweepFrame frame;
    float lastStep = 0.0f;
};

class WorksheetFollower final : public ViewsObserver {
public:
    const WorksheetSubject& subject() const { return subject_; }

    void bodyShown(std::optional<BuiltInBody> builtIn) override;
    void bodyRecordShown(const Body& body) override;
    void frameDrawn(const SweepFrame& frame, float lastStep) override;

private:
    WorksheetSubject subject_;
};

// The frame the sheet draws: the one last drawn, or, before the sweep has
// drawn any, the almost isometric frame 30 of the sweep.
SweepFrame sheetFrame(const WorksheetSubject& subject, float& lastStep);

}  // namespace tessal
