// The worksheet as lines and texts in millimetres, before it is written:
// each picture's axis cross with the axes' names, the body's edges and
// point labels, the Ordner between the views, the title line and the
// axonometry's caption. Fixed-size records, filled from the body's
// coordinates with the views' own formulas, not from rounded pixels.
#pragma once

#include <optional>

#include "bodies/body.h"
#include "views/views_observer.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/worksheet_subject.h"

namespace tessal {

struct SheetText {
    TextBox box;
    double size = 0.0;      // the font size, mm
    char text[96] = {};     // UTF-8
    bool fromLeft = false;  // written from the box's left end, else centred
};

inline constexpr int pictureCount = 4;   // in the order of View
inline constexpr int mostAxisLines = 9;  // the axonometry's three axes, three lines each

struct SheetPicture {
    bool blank = false;
    SheetText name;  // "Aufriss", ...
    SheetLine axes[mostAxisLines];
    int axisLineCount = 0;
    SheetText axisNames[3];
    int axisNameCount = 0;
    int edgeNumber[edgeSlots] = {};
    SheetLine edges[edgeSlots];
    bool hidden[edgeSlots] = {};
    int edgeCount = 0;
    SheetPoint points[pointSlots];  // slot i: where point i lies
    SheetText labels[pointSlots];   // slot i: point i's label
    int labelledPoints = 0;         // points 1 up to this are labelled
};

struct SheetOrdner {
    int point = 0;
    View from = View::Front;
    View to = View::Top;
    SheetLine line;
};

struct WorksheetDrawing {
    SheetText title;
    SheetText caption[2];  // the axonometry's frame: number, angles, ratios
    SheetPicture pictures[pictureCount];
    SheetOrdner ordner[2 * pointSlots];
    int ordnerCount = 0;
};

// Which edges are hidden in each picture (none unless visibility is asked
// for), and which picture, if any, is left blank as the exercise.
struct SheetChoices {
    std::optional<View> blank;
    bool hidden[pictureCount][edgeSlots] = {};
};

// "Oktaeder", "Pyramide", "Quader" or "Eigener Körper".
const char* bodyName(const WorksheetSubject& subject);
// "aufriss", "grundriss", "kreuzriss", "axonometrie": the pictures' ids.
const char* pictureId(View view);

void drawWorksheet(const WorksheetSubject& subject, const SheetChoices& choices,
                   WorksheetDrawing& drawing);

}  // namespace tessal
