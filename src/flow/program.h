// One run of the program: its state (the body, the read position of the
// built-in data, the axis cross, the sweep's constants and tables, the menu
// choice, the hull of the body shown), and the loop that runs the screens
// one after another until the user chooses to end. A test starts a fresh
// run with a fresh object.
#pragma once

#include <cstdint>
#include <optional>

#include "bodies/body.h"
#include "bodies/built_in_body.h"
#include "bodies/built_in_data.h"
#include "flow/flow_screen.h"
#include "screen/graphics_screen.h"
#include "views/axis_cross.h"
#include "views/hidden_edge_style.h"
#include "views/sweep_constants.h"
#include "views/sweep_frame.h"
#include "views/views_observer.h"

namespace tessal {

class Program {
public:
    explicit Program(GraphicsScreen& screen) : screen_(screen), observer_(quiet_) {}
    // The views and the sweep tell `observer` what they show.
    Program(GraphicsScreen& screen, ViewsObserver& observer)
        : screen_(screen), observer_(observer) {}
    // The same, with each body's hidden edges dashed while `visibility`
    // says so (null: never).
    Program(GraphicsScreen& screen, ViewsObserver& observer, const VisibilityChoice* visibility)
        : screen_(screen), observer_(observer), visibility_(visibility) {}

    // Start-up, then the screens until the finish has been done.
    void runScreens();

    const Body& body() const { return body_; }

private:
    // The tests' look at the state start-up sets.
    friend struct ProgramState;

    void startUp();
    FlowScreen runScreen(FlowScreen screen);
    void finishProgram();

    GraphicsScreen& screen_;
    ViewsObserver quiet_;
    ViewsObserver& observer_;
    Body body_;
    BuiltInData builtInData_;
    AxisCross axisCross_;
    SweepConstants constants_;
    SweepTables sweepTables_;
    const VisibilityChoice* visibility_ = nullptr;  // null: every edge solid
    BodyHull hull_;                                 // of the body shown
    std::int16_t menuChoice_ = 0;
    std::optional<BuiltInBody> shownBody_;  // empty for a typed body
};

}  // namespace tessal
