// A headless run with --visibility says on standard error, in one line for
// each body shown, when the body keeps every edge solid and why. Everything
// it hears goes on to the observer behind it (the panel, or nobody).
#pragma once

#include "views/views_observer.h"

namespace tessal {

class RefusalLine final : public ViewsObserver {
public:
    explicit RefusalLine(ViewsObserver& next) : next_(next) {}

    void bodyShown(std::optional<BuiltInBody> builtIn) override { next_.bodyShown(builtIn); }
    void bodyRecordShown(const Body& body) override { next_.bodyRecordShown(body); }
    void hiddenEdgesShown(View view, const Body& body, const BodyHull& hull,
                          const EdgeVisibility& visibility) override;
    void viewShown(View view) override { next_.viewShown(view); }
    void frameDrawn(const SweepFrame& frame, float lastStep) override {
        next_.frameDrawn(frame, lastStep);
    }
    void halted(const SweepFrame& frame) override { next_.halted(frame); }
    void continued() override { next_.continued(); }
    void sweepEnded() override { next_.sweepEnded(); }
    void viewsLeft() override { next_.viewsLeft(); }

private:
    ViewsObserver& next_;
};

}  // namespace tessal
