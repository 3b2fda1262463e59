// Test support: the state a program run keeps, read where the program has
// no use for reading it itself.
#pragma once

#include "flow/program.h"
#include "views/sweep_constants.h"

namespace tessal {

struct ProgramState {
    static const SweepConstants& sweepConstants(const Program& program) {
        return program.constants_;
    }
};

}  // namespace tessal
