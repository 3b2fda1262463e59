// Which edges each picture of the worksheet shows hidden: decided as the
// screen decides with --visibility, for the three views and for the frame
// the sheet's axonometry draws. A body the rule does not apply to keeps
// every edge visible.
#pragma once

#include "worksheet/worksheet_drawing.h"
#include "worksheet/worksheet_subject.h"

namespace tessal {

void hideEdges(const WorksheetSubject& subject, SheetChoices& choices);

}  // namespace tessal
