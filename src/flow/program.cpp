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

FlowScreen Program::run(FlowScreen screen) {
    switch (screen) {
        case FlowScreen::Title:
            return showTitleScreen(screen_);
        case FlowScreen::ProgramSelection:
            return runProgramSelection(screen_, menuChoice_);
        case FlowScreen::BodySelection:
            return runBodySelection(screen_, menuChoice_, body_, builtInData_);
        case FlowScreen::FreeBodyEntry:
            enterFreeBody(body_, screen_);
            return FlowScreen::AssignedViews;
        case FlowScreen::AssignedViews:
            showAssignedViews(body_, axisCross_, screen_);
            return FlowScreen::AxonometrySweep;
        case FlowScreen::AxonometrySweep:
            runAxonometrySweep(body_, constants_, sweepTables_, screen_);
            return FlowScreen::ProgramSelection;
        case FlowScreen::Finish:
            break;
    }
    return FlowScreen::Finish;
}

void Program::finishProgram() {
    screen_.clearScreen();
    screen_.enterTextMode();
}

void Program::runProgram() {
    startUp();
    FlowScreen next = FlowScreen::Title;
    while (next != FlowScreen::Finish) {
        next = run(next);
    }
    finishProgram();
}

}  // namespace tessal
