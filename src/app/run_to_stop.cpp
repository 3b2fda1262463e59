#include "app/run_to_stop.h"

#include <cstdio>

#include "base/program_stop.h"
#include "base/stop_signal.h"
#include "flow/program.h"
#include "screen/console.h"

namespace tessal {

namespace {

// Shown after an error's message in a window, where the program then waits.
constexpr const char* keyEndsHint = " (Taste: Ende)";

}  // namespace

int runToStop(GraphicsScreen& screen, ViewsObserver& observer, AfterError afterError,
              Framebuffer& stopped, const VisibilityChoice* visibility) {
    Program program(screen, observer, visibility);
    int status = 0;
    try {
        program.runScreens();
        stopped = screen.picture();
    } catch (const ProgramStop& stop) {
        status = stop.exitStatus;
        stopped = screen.picture();
    } catch (const ProgramError& error) {
        screen.endLine();
        printText(screen, error.message);
        std::fprintf(stderr, "tessalvorkantion: %s\n", error.message);
        stopped = screen.picture();
        status = 1;
        if (afterError != AfterError::End) {
            if (afterError == AfterError::WaitWithHint) {
                printText(screen, keyEndsHint);
            }
            try {
                screen.waitKey();
            } catch (const ProgramStop&) {
            }
        }
    }
    // A signal ends the run as a closed window does, with its own status.
    return stopSignalStatus() != 0 ? stopSignalStatus() : status;
}

}  // namespace tessal
