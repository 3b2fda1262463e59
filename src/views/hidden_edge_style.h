// Whether the views and the sweep draw a body's hidden edges dashed: the
// choice (--visibility, or a page's checkbox that may change while the
// program runs, so it is asked afresh for every picture) and the hull of
// the body shown, which decides which edges are hidden.
#pragma once

#include "views/edge_visibility.h"

namespace tessal {

class VisibilityChoice {
public:
    virtual ~VisibilityChoice() = default;
    virtual bool dashHidden() const = 0;
};

// A choice made once, on the command line.
class FixedVisibility final : public VisibilityChoice {
public:
    explicit FixedVisibility(bool on) : on_(on) {}
    bool dashHidden() const override { return on_; }

private:
    bool on_;
};

struct HiddenEdgeStyle {
    const VisibilityChoice* choice = nullptr;  // null: every edge solid
    const BodyHull* hull = nullptr;

    // Whether this picture is judged at all (a refused body is, to say why).
    bool judged() const { return choice != nullptr && hull != nullptr && choice->dashHidden(); }
    // Whether some of its edges may be dashed.
    bool dashing() const { return judged() && hull->refusal == VisibilityRefusal::None; }
};

}  // namespace tessal
