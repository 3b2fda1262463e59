// The files a run writes (the screenshot, the recording), checked and opened
// before the run starts, so that a path that cannot be written is refused
// before anything is drawn rather than after a whole lesson.
#pragma once

#include <string>

#include "app/command_line.h"
#include "output/output_file.h"

namespace tessal {

struct RunOutputs {
    OutputFile screenshot;
    OutputFile recording;
    OutputFile worksheet;
};

// Opens the outputs the options name; false with one line that names the
// path and gives the reason (two options naming one file, or the system's).
bool openRunOutputs(const Options& options, RunOutputs& outputs, std::string& error);

// "cannot write the screenshot PATH: REASON", from the output's failure.
std::string outputFailure(const char* what, const OutputFile& output);

}  // namespace tessal
