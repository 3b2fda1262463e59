// One run on a given backend: the key script typed first, the program, and
// what happens when it stops (the error shown, the screenshot written).
#pragma once

#include "app/command_line.h"
#include "screen/framebuffer.h"
#include "screen/key_script.h"
#include "screen/screen_backend.h"

namespace tessal {

struct RunResult {
    int exitStatus = 0;
    Framebuffer finalPicture;
};

// `waitAfterError`: in a window, an error's message stays until a key is
// pressed or the window closed.
int runOnBackend(ScreenBackend& backend, const KeyScript& script, const Options& options,
                 bool waitAfterError);

// For tests: a headless run of the script, keeping the last picture.
void runHeadless(const KeyScript& script, RunResult& result);

}  // namespace tessal
