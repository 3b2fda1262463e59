// Two followers of the views at once (the explanation panel and the
// worksheet, say): each call goes to the first, then to the second.
#pragma once

#include "views/views_observer.h"

namespace tessal {

// Being an observer itself, a pair can serve as one half of another pair, which is how more than
// two followers are joined. Every callback has to be forwarded here: one added to ViewsObserver
// without an override in this class would still compile, run the empty default and reach neither
// follower.
class ObserverPair final : public ViewsObserver {
public:
    ObserverPair(ViewsObserver& first, ViewsObserver& second) : first_(first), second_(second) {}

    void bodyShown(std::optional<BuiltInBody> builtIn) override {
        first_.bodyShown(builtIn);
        second_.bodyShown(builtIn);
    }
    void bodyRecordShown(const Body& body) override {
        first_.bodyRecordShown(body);
        second_.bodyRecordShown(body);
    }
    // Both followers see the same hull and visibility by reference, one after the other; nothing
    // is copied for the second.
    void hiddenEdgesShown(View view, const Body& body, const BodyHull& hull,
                          const EdgeVisibility& visibility) override {
        first_.hiddenEdgesShown(view, body, hull, visibility);
        second_.hiddenEdgesShown(view, body, hull, visibility);
    }
    void viewShown(View view) override {
        first_.viewShown(view);
        second_.viewShown(view);
    }
    void frameDrawn(const SweepFrame& frame, float lastStep) override {
        first_.frameDrawn(frame, lastStep);
        second_.frameDrawn(frame, lastStep);
    }
    void halted(const SweepFrame& frame) override {
        first_.halted(frame);
        second_.halted(frame);
    }
    void continued() override {
        first_.continued();
        second_.continued();
    }
    void sweepEnded() override {
        first_.sweepEnded();
        second_.sweepEnded();
    }
    void viewsLeft() override {
        first_.viewsLeft();
        second_.viewsLeft();
    }

private:
    // Not owned: both followers must outlive the pair.
    ViewsObserver& first_;
    ViewsObserver& second_;
};

}  // namespace tessal
