// The two ways the program ends other than by its own finish: a stop from
// outside (the window closed, a headless key script used up), and an error
// raised by the program ("*Break*"; "Illegal function call" for a text
// position off the grid, which the program's screens never ask for).
// Both unwind to the driver, which writes the screenshot and sets the status.
#pragma once

namespace tessal {

struct ProgramStop {
    int exitStatus = 0;
};

struct ProgramError {
    const char* message;  // a text built into the program, never freed
};

}  // namespace tessal
