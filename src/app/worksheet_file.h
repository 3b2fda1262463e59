// The worksheet of --worksheet, written when the program stops from what
// the views showed: whole or absent, like the screenshot.
#pragma once

#include <string>

#include "app/command_line.h"
#include "output/output_file.h"
#include "worksheet/worksheet_subject.h"

namespace tessal {

// Writes and commits the sheet; false with one line in `error` when no body
// has been shown or the file cannot be written.
bool writeWorksheetFile(OutputFile& file, const WorksheetSubject& subject, const Options& options,
                        std::string& error);

}  // namespace tessal
