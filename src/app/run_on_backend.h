// One run on a given backend: the key script typed first, the program, and
// what happens when it stops (the error shown, the screenshot written).
#pragma once

#include "app/command_line.h"
#include "app/run_outputs.h"
#include "app/run_to_stop.h"
#include "base/screen_backend.h"
#include "keys/key_script.h"

namespace tessal {

// `inWindow`: an error's message stays until a key is pressed or the window
// closed, and a recording is timed by the clock rather than by the pace.
// Writes and commits the outputs that are open.
int runOnBackend(ScreenBackend& backend, const KeyScript& script, const Options& options,
                 bool inWindow, RunOutputs& outputs);

}  // namespace tessal
