/*
 * Runs the program as a chain of screens: runScreens starts the display, feeds each FlowScreen
 * returned back into runScreen, and restores text mode once Finish comes up. Selection or entry
 * fills body_, which the views and then the sweep read. shownBody_ has to change together with
 * body_, because the observer is told of both.
 */
#include "flow/program.h"

#include "bodies/free_body_entry.h"
#include "flow/menus.h"
#include "views/assigned_views.h"
#include "views/axonometry_sweep.h"

namespace tessal {

void Program::startUp() {
    screen_.enterGraphicsMode();
    constants_ = sweepConstantsAtStartUp;
    screen_.setColours(9, 1);
}

FlowScreen Program::runScreen(FlowScreen screen) {
    switch (screen) {
        case FlowScreen::Title:
            return showTitleScreen(screen_);
        case FlowScreen::ProgramSelection:
            return runProgramSelection(screen_, menuChoice_);
        case FlowScreen::BodySelection: {
            const FlowScreen next = runBodySelection(screen_, menuChoice_, body_, builtInData_);
            // Any other result means no body was loaded, so shownBody_ must go on naming the
            // earlier one.
            if (next == FlowScreen::AssignedViews) {
                // Choices 1 to 3 load the built-in bodies in their order.
                shownBody_ = static_cast<BuiltInBody>(menuChoice_ - 1);
            }
            return next;
        }
        case FlowScreen::FreeBodyEntry:
            enterFreeBody(body_, screen_);
            // Without this the observer would be told the name of the last built-in body for a
            // typed one.
            shownBody_.reset();
            return FlowScreen::AssignedViews;
        case FlowScreen::AssignedViews:
            observer_.bodyShown(shownBody_);
            observer_.bodyRecordShown(body_);
            // Taken whenever a choice object exists, whatever it says at the moment. The sweep is
            // reached only from this screen, so it can use the same hull without computing it
            // again.
            if (visibility_ != nullptr) {
                hull_ = hullOf(body_);
            }
            showAssignedViews(body_, axisCross_, screen_, observer_, {visibility_, &hull_});
            return FlowScreen::AxonometrySweep;
        case FlowScreen::AxonometrySweep:
            runAxonometrySweep(body_, constants_, sweepTables_, screen_, observer_,
                               {visibility_, &hull_});
            return FlowScreen::ProgramSelection;
        // The loop stops before running Finish; the case completes the switch.
        case FlowScreen::Finish:
            break;
    }
    return FlowScreen::Finish;
}

void Program::finishProgram() {
    screen_.clearScreen();
    screen_.enterTextMode();
}

void Program::runScreens() {
    startUp();
    FlowScreen next = FlowScreen::Title;
    while (next != FlowScreen::Finish) {
        next = runScreen(next);
    }
    finishProgram();
}

}  // namespace tessal
