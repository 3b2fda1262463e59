#include "app/worksheet_file.h"

#include <memory>

#include "app/run_outputs.h"
#include "worksheet/sheet_visibility.h"
#include "worksheet/worksheet_drawing.h"
#include "worksheet/worksheet_svg.h"

namespace tessal {

namespace {

// The blank picture, and which edges are hidden in each picture.
void sheetChoicesOf(const Options& options, const WorksheetSubject& subject,
                    SheetChoices& choices) {
    choices.blank = options.worksheetBlank;
    if (options.visibility) {
        hideEdges(subject, choices);
    }
}

}  // namespace

bool writeWorksheetFile(OutputFile& file, const WorksheetSubject& subject, const Options& options,
                        std::string& error) {
    if (!subject.bodyKnown) {
        error = "cannot write the worksheet " + file.path() +
                ": no body was shown (the sheet draws the body the views showed last)";
        return false;
    }
    SheetChoices choices;
    sheetChoicesOf(options, subject, choices);
    // Made once the program has stopped; too large for the stack of a thread.
    const auto drawing = std::make_unique<WorksheetDrawing>();
    drawWorksheet(subject, choices, *drawing);
    const std::string document = worksheetSvg(*drawing);
    if (!file.write(document.data(), document.size()) || !file.commit()) {
        error = outputFailure("worksheet", file);
        return false;
    }
    return true;
}

}  // namespace tessal
