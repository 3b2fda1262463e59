// Test support: the program run headless from a parsed key script, in
// process, as the program's own headless run does it without its files.
#pragma once

#include "base/framebuffer.h"
#include "keys/key_script.h"

namespace tessal {

struct RunResult {
    int exitStatus = 0;
    Framebuffer finalPicture;
};

// A headless run of the script to its stop, keeping the last picture.
void runHeadless(const KeyScript& script, RunResult& result);

}  // namespace tessal
