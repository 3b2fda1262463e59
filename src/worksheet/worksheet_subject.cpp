/*
 * Copies what the views report into one subject, from which sheetFrame later takes its frame.
 */
#include "worksheet/worksheet_subject.h"

#include "views/sweep_constants.h"

namespace tessal {

void WorksheetFollower::bodyShown(std::optional<BuiltInBody> builtIn) {
    subject_.builtIn = builtIn;
    // The old frame belongs to the previous body; sheetFrame falls back until frameDrawn runs
    // again.
    subject_.frameKnown = false;
}

void WorksheetFollower::bodyRecordShown(const Body& body) {
    subject_.body = body;
    subject_.bodyKnown = true;
}

void WorksheetFollower::frameDrawn(const SweepFrame& frame, float lastStep) {
    subject_.frame = frame;
    subject_.lastStep = lastStep;
    subject_.frameKnown = true;
}

SweepFrame sheetFrame(const WorksheetSubject& subject, float& lastStep) {
    if (subject.frameKnown) {
        lastStep = subject.lastStep;
        return subject.frame;
    }
    // The end and the frame come from the same start-up constants, so they match.
    lastStep = sweepConstantsAtStartUp.sweepEnd;
    return computeSweepFrame(sweepConstantsAtStartUp, 30.0f);
}

}  // namespace tessal
