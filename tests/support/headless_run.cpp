/*
 * Puts the script's keys over a headless backend and the graphics screen over both, then runs the
 * program to its stop, keeping status and last picture.
 */
#include "support/headless_run.h"

#include "app/run_to_stop.h"
#include "backends/headless_backend.h"
#include "backends/layers/scripted_backend.h"
#include "screen/graphics_screen.h"
#include "views/views_observer.h"

namespace tessal {

void runHeadless(const KeyScript& script, RunResult& result) {
    HeadlessBackend headless;
    ScriptedBackend scripted(headless, script);
    GraphicsScreen screen(scripted);
    ViewsObserver quiet;
    result.exitStatus = runToStop(screen, quiet, AfterError::End, result.finalPicture);
}

}  // namespace tessal
