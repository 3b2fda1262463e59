// Follows the views and keeps the true lengths of the body they last drew,
// for --lengths to write when the run ends (computed once per body, not
// while the sweep runs).
#pragma once

#include "explain/true_lengths.h"
#include "views/views_observer.h"

namespace tessal {

class ShownBodyLengths final : public ViewsObserver {
public:
    void bodyDrawn(const Body& body) override {
        lengths_ = lengthsOf(body);
        known_ = true;
    }

    // False until the first body has been drawn.
    bool known() const { return known_; }
    const BodyLengths& lengths() const { return lengths_; }

private:
    bool known_ = false;
    BodyLengths lengths_;
};

}  // namespace tessal
