/*
 * Lays out a complete worksheet as lines and text boxes in millimetres. drawWorksheet runs the
 * stages in a fixed order: frame and projection, picture names and axes, points and edges, Ordner
 * and caption, and then the point labels, which are fitted around what is already there. The
 * stages hand their results on in the WorksheetDrawing, appending to its arrays through counters
 * that start from a fresh drawing. Screen positions pass through onSheet, so the layout of the
 * screen carries over at one scale.
 */
#include "worksheet/worksheet_drawing.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "explain/frame_explanation.h"
#include "explain/further_picture_explanation.h"
#include "views/axis_cross.h"
#include "views/sweep_frame.h"
#include "views/view_positions.h"
#include "worksheet/label_placement.h"

namespace tessal {

namespace {

constexpr double labelSize = 3.0;
constexpr double axisNameSize = 3.0;
constexpr double pictureNameSize = 3.5;
constexpr double captionSize = 2.8;
// The axonometry's axes: rays from its drawing origin, this long in pixels,
// with arrowheads like those of the other crosses (5 back, 3 aside).
constexpr double axonometryAxisLength = 45.0;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). A label of "1" and a double
// prime is four bytes but two characters; counting bytes would make its box twice as wide.
int characterCount(const char* text) {
    int count = 0;
    for (const char* byte = text; *byte != '\0'; ++byte) {
        count += (static_cast<unsigned char>(*byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// A text of `size` centred on `centre`.
SheetText textAt(SheetPoint centre, double size, const char* text) {
    SheetText result;
    // Cuts a text that is too long for the field. The box below is measured from the copy, so it
    // fits what was kept.
    std::snprintf(result.text, sizeof result.text, "%s", text);
    result.size = size;
    result.box = {centre, characterWidth * size * characterCount(result.text) / 2.0,
                  textHeight * size / 2.0};
    return result;
}

// A text of `size` whose box starts at `topLeft`.
SheetText textFrom(SheetPoint topLeft, double size, const char* text) {
    SheetText result = textAt(topLeft, size, text);
    // textAt centred the box on the corner; half its size to the right and down puts the corner
    // where it belongs.
    result.box.centre = {topLeft.x + result.box.halfWidth, topLeft.y + result.box.halfHeight};
    result.fromLeft = true;
    return result;
}

SheetLine lineOnSheet(double fromColumn, double fromRow, double toColumn, double toRow) {
    return {onSheet(fromColumn, fromRow), onSheet(toColumn, toRow)};
}

SheetPoint shifted(SheetPoint point, double dx, double dy) {
    return {point.x + dx, point.y + dy};
}

void addCross(const AxisCross& cross, const char* verticalName, const char* horizontalName,
              SheetPicture& picture) {
    AxisLine lines[axisLineCount];
    axisCrossLines(cross, lines);
    for (const AxisLine& line : lines) {
        picture.axes[picture.axisLineCount++] =
            lineOnSheet(line.fromColumn, line.fromRow, line.toColumn, line.toRow);
    }
    // Beside each arrowhead, clear of its strokes: right of a vertical tip,
    // past a horizontal one.
    const SheetPoint verticalTip = onSheet(cross.verticalColumn, cross.verticalTipRow);
    // The sheet's y grows downwards, so the name sits a little below an upward tip and a little
    // above a downward one, in both cases back along the shaft.
    const double along = cross.verticalTipDown == 0.0f ? 1.8 : -1.8;
    picture.axisNames[picture.axisNameCount++] =
        textAt(shifted(verticalTip, 4.0, along), axisNameSize, verticalName);
    const SheetPoint horizontalTip = onSheet(cross.horizontalTipColumn, cross.horizontalRow);
    picture.axisNames[picture.axisNameCount++] =
        textAt(shifted(horizontalTip, 2.4, 0.0), axisNameSize, horizontalName);
}

// The images of the three axes in the frame: x to the lower left at alpha
// below the horizontal, y to the lower right at beta, z straight up.
void addAxonometryCross(const SweepFrame& frame, SheetPicture& picture) {
    // Unit vectors with rows growing downwards, so z is -1 and both sines are positive for angles
    // below the horizontal. The axes are not foreshortened: each is drawn equally long whatever
    // the ratios are.
    const double directions[3][2] = {
        {-static_cast<double>(frame.ca), static_cast<double>(frame.sa)},
        {static_cast<double>(frame.cb), static_cast<double>(frame.sb)},
        {0.0, -1.0}};
    const char* names[3] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        const double dx = directions[axis][0];
        const double dy = directions[axis][1];
        const double tipColumn = 240.0 + axonometryAxisLength * dx;
        const double tipRow = 150.0 + axonometryAxisLength * dy;
        const double backColumn = tipColumn - 5.0 * dx;
        const double backRow = tipRow - 5.0 * dy;
        picture.axes[picture.axisLineCount++] = lineOnSheet(240.0, 150.0, tipColumn, tipRow);
        // (-dy, dx) is the direction turned by a quarter, which sets the strokes aside at any
        // angle. For z the tip is at (240, 105) and the strokes end at (243, 110) and (237, 110).
        picture.axes[picture.axisLineCount++] =
            lineOnSheet(tipColumn, tipRow, backColumn - 3.0 * dy, backRow + 3.0 * dx);
        picture.axes[picture.axisLineCount++] =
            lineOnSheet(tipColumn, tipRow, backColumn + 3.0 * dy, backRow - 3.0 * dx);
        picture.axisNames[picture.axisNameCount++] =
            textAt(onSheet(tipColumn + 4.0 * dx, tipRow + 4.0 * dy), axisNameSize, names[axis]);
    }
}

// Holds references only, so the body and the projected tables must outlive it.
struct PictureSource {
    const Body& body;
    const SweepTables& tables;  // the axonometry's images of the points
};

ScreenPoint pointIn(View view, const PictureSource& source, int slot) {
    switch (view) {
        case View::Front:
            return frontViewPoint(source.body, slot);
        case View::Top:
            return topViewPoint(source.body, slot);
        case View::Side:
            return sideViewPoint(source.body, slot);
        case View::Axonometry:
            break;
    }
    // As the sweep places an edge's end.
    const float m = source.body.magnification;
    // The origin and the order of operations match projectBody and the origin in
    // addAxonometryCross; a change to one must be made in all three, or the body leaves its axes.
    return {source.tables.imageU[slot] * m + 240.0f, 150.0f - source.tables.imageV[slot] * m};
}

void addBody(View view, const PictureSource& source, const SheetChoices& choices,
             SheetPicture& picture) {
    const Body& body = source.body;
    // Every slot is placed, not just those up to the point count, because an edge may name any
    // slot that pointSlot accepts.
    for (int slot = 0; slot < pointSlots; ++slot) {
        const ScreenPoint point = pointIn(view, source, slot);
        picture.points[slot] = onSheet(point.column, point.row);
    }
    // The last number visited stays as the highest point to label, counted by the same rule as the
    // projection.
    forEachNumber(body.pointCount, pointSlots, [&](int point) { picture.labelledPoints = point; });
    // The points above are set even for a blank picture, since addOrdner reads them; only the
    // edges are left out.
    if (picture.blank) {
        return;
    }
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        const auto start = pointSlot(body.edgeStart[edge]);
        const auto end = pointSlot(body.edgeEnd[edge]);
        if (!start || !end) {
            return;
        }
        // Skipped edges leave no gap: the picture's arrays are packed, and edgeNumber leads back
        // to the body's numbering, which choices.hidden uses.
        const int index = picture.edgeCount++;
        picture.edgeNumber[index] = edge;
        picture.edges[index] = {picture.points[*start], picture.points[*end]};
        picture.hidden[index] = choices.hidden[static_cast<int>(view)][edge];
    });
}

// Between corresponding points: the Aufriss and the Grundriss share the
// column, the Aufriss and the Kreuzriss the row. An Ordner into the blank
// picture runs on across that picture's quarter, as far as its edge.
void addOrdner(const Body& body, WorksheetDrawing& drawing, std::optional<View> blank) {
    const SheetPicture& front = drawing.pictures[static_cast<int>(View::Front)];
    const SheetPicture& top = drawing.pictures[static_cast<int>(View::Top)];
    const SheetPicture& side = drawing.pictures[static_cast<int>(View::Side)];
    const double screenTop = onSheet(0.0, 0.0).y;
    const SheetPoint screenBottomRight = onSheet(320.0, 200.0);
    const double screenLeft = onSheet(0.0, 0.0).x;
    forEachNumber(body.pointCount, pointSlots, [&](int point) {
        SheetLine down{front.points[point], top.points[point]};
        SheetLine across{front.points[point], side.points[point]};
        // With no blank picture, or with the axonometry blank, none of the cases applies and both
        // lines run from point to point.
        if (blank == View::Top) {
            // Only the far end's y moves. Both points share a column, so the line stays vertical
            // and runs down to 186 mm.
            down.to.y = screenBottomRight.y;
        } else if (blank == View::Front) {
            // Here the lines must start in the two drawn pictures. Running up from the Grundriss
            // and left from the Kreuzriss, they cross exactly where the missing point of the
            // Aufriss belongs.
            down = {top.points[point], {top.points[point].x, screenTop}};
            across = {side.points[point], {screenLeft, side.points[point].y}};
        } else if (blank == View::Side) {
            across.to.x = screenBottomRight.x;
        }
        drawing.ordner[drawing.ordnerCount++] = {point, View::Front, View::Top, down};
        drawing.ordner[drawing.ordnerCount++] = {point, View::Front, View::Side, across};
    });
}

// A further picture's caption: its name, then its image angles, ratios and
// the sum of their squares, which only a normal axonometry makes 2.
void addFurtherCaption(const FurtherProjection& further, WorksheetDrawing& drawing) {
    const FurtherPictureExplanation e = explainFurtherPicture(further);
    drawing.caption[0] =
        textFrom(onSheet(162.0, 203.0), captionSize, furtherPictureNameUtf8(e.picture));
    // Writes a whole number of hundredths or thousandths with a decimal comma, padding the
    // fraction: 4705 with two places gives "47,05", and 87 with three gives "0,087". The value
    // must not be negative, as its remainder would bring a minus sign into the fraction.
    const auto decimals = [](int value, int places) {
        const int unit = places == 2 ? 100 : 1000;
        std::string digits = std::to_string(value % unit);
        digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
        return std::to_string(value / unit) + "," + digits;
    };
    const int* r = e.ratioThousandths;
    // A hex escape runs on as long as hex digits follow. The "r" ends the one in
    // "Verk\xC3\xBCrzung"; before a letter from a to f the literal would have to be split.
    const std::string line =
        "x " + decimals(e.alphaHundredths, 2) + "\xC2\xB0, y " + decimals(e.betaHundredths, 2) +
        "\xC2\xB0; Verk\xC3\xBCrzung x " + decimals(r[0], 3) + ", y " + decimals(r[1], 3) + ", z " +
        decimals(r[2], 3) + "; Quadratsumme " + decimals(e.squareSumThousandths, 3);
    drawing.caption[1] = textFrom(onSheet(162.0, 208.5), captionSize, line.c_str());
}

void addCaption(const SweepFrame& frame, float lastStep, WorksheetDrawing& drawing) {
    const FrameExplanation explained = explainFrame(frame, lastStep);
    char line[96];
    std::snprintf(line, sizeof line, "Normale Axonometrie, Bild %d (0 bis %d)",
                  explained.frameNumber, explained.lastFrame);
    // textFrom copies the characters, so the buffer is free for the second line.
    drawing.caption[0] = textFrom(onSheet(162.0, 203.0), captionSize, line);
    const int* r = explained.ratioThousandths;
    // With three-digit angles and ratios below 10 this takes 74 bytes, within the buffer; "%03d"
    // keeps the zeros, so 87 thousandths reads "0,087".
    std::snprintf(
        line, sizeof line,
        "Winkel xz %d\xC2\xB0, yz %d\xC2\xB0, xy %d\xC2\xB0; Verk\xC3\xBCrzung x %d,%03d, "
        "y %d,%03d, z %d,%03d",
        explained.angleXZ, explained.angleYZ, explained.angleXY, r[0] / 1000, r[0] % 1000,
        r[1] / 1000, r[1] % 1000, r[2] / 1000, r[2] % 1000);
    drawing.caption[1] = textFrom(onSheet(162.0, 208.5), captionSize, line);
}

// Needs the axes, edges, names, Ordner and captions in place, because whatever is added to the
// drawing later is not avoided. SheetObstacles drops entries beyond its capacity without a sign,
// so a fuller sheet needs its limits raised too.
void collectObstacles(const WorksheetDrawing& drawing, SheetObstacles& obstacles) {
    for (const SheetPicture& picture : drawing.pictures) {
        for (int i = 0; i < picture.axisLineCount; ++i) {
            obstacles.add(picture.axes[i]);
        }
        for (int i = 0; i < picture.edgeCount; ++i) {
            obstacles.add(picture.edges[i]);
        }
        for (int i = 0; i < picture.axisNameCount; ++i) {
            obstacles.add(picture.axisNames[i].box);
        }
        obstacles.add(picture.name.box);
    }
    for (int i = 0; i < drawing.ordnerCount; ++i) {
        obstacles.add(drawing.ordner[i].line);
    }
    obstacles.add(drawing.caption[0].box);
    obstacles.add(drawing.caption[1].box);
}

void placeLabels(WorksheetDrawing& drawing) {
    SheetObstacles obstacles;
    collectObstacles(drawing, obstacles);
    // Indexed in the order of View: double prime for the Aufriss, single for the Grundriss, triple
    // for the Kreuzriss, none for the axonometry.
    constexpr const char* marks[pictureCount] = {"\xE2\x80\xB3", "\xE2\x80\xB2", "\xE2\x80\xB4",
                                                 ""};
    for (int view = 0; view < pictureCount; ++view) {
        SheetPicture& picture = drawing.pictures[view];
        if (picture.blank) {
            continue;
        }
        for (int point = 1; point <= picture.labelledPoints; ++point) {
            char text[16];
            std::snprintf(text, sizeof text, "%d%s", point, marks[view]);
            SheetText label = textAt(picture.points[point], labelSize, text);
            label.box = placeLabel(picture.points[point], label.box.halfWidth, label.box.halfHeight,
                                   obstacles);
            // Each placed label becomes an obstacle for the next. Labels are never moved again, so
            // the order of pictures and points decides which one has to give way.
            obstacles.add(label.box);
            picture.labels[point] = label;
        }
    }
}

}  // namespace

const char* bodyName(const WorksheetSubject& subject) {
    return subject.builtIn ? builtInBodyName(*subject.builtIn) : "Eigener K\xC3\xB6rper";
}

const char* pictureId(View view) {
    // The order must follow View, whose value is the index.
    constexpr const char* ids[pictureCount] = {"aufriss", "grundriss", "kreuzriss", "axonometrie"};
    return ids[static_cast<int>(view)];
}

void drawWorksheet(const WorksheetSubject& subject, const SheetChoices& choices,
                   WorksheetDrawing& drawing) {
    // The stages append through counters, and a caller may pass the same drawing again, as the web
    // page does for each sheet; without the reset the old lines would remain and the arrays would
    // overfill.
    drawing = WorksheetDrawing{};
    drawing.title = textFrom({20.0, 10.5}, 6.0, bodyName(subject));
    float lastStep = 0.0f;
    const SweepFrame frame = sheetFrame(subject, lastStep);
    SweepTables tables;
    projectBody(subject.body, frame, tables);
    const PictureSource source{subject.body, tables};
    constexpr const char* names[pictureCount] = {"Aufriss", "Grundriss", "Kreuzriss",
                                                 "Axonometrie"};
    // Columns and rows of the screen, not millimetres: (162, 103) lands at 149.6 mm, 108.4 mm.
    constexpr double nameCorners[pictureCount][2] = {{2, 3}, {2, 103}, {162, 3}, {162, 103}};
    for (int view = 0; view < pictureCount; ++view) {
        SheetPicture& picture = drawing.pictures[view];
        // Must be set before addBody, which reads it to leave the edges out.
        picture.blank = choices.blank == static_cast<View>(view);
        picture.name = textFrom(onSheet(nameCorners[view][0], nameCorners[view][1]),
                                pictureNameSize, names[view]);
    }
    addCross(frontViewCross, "z", "y", drawing.pictures[0]);
    addCross(topViewCross, "x", "y", drawing.pictures[1]);
    addCross(sideViewCross, "z", "x", drawing.pictures[2]);
    addAxonometryCross(frame, drawing.pictures[3]);
    for (int view = 0; view < pictureCount; ++view) {
        addBody(static_cast<View>(view), source, choices, drawing.pictures[view]);
    }
    // Reads the points of three pictures, so it has to follow the loop that places them.
    addOrdner(subject.body, drawing, choices.blank);
    if (subject.further) {
        addFurtherCaption(*subject.further, drawing);
        if (isOblique(subject.further->picture)) {
            // Replaces the name set earlier, box included, while the labels are still to be placed
            // around it.
            drawing.pictures[3].name = textFrom(onSheet(nameCorners[3][0], nameCorners[3][1]),
                                                pictureNameSize, "Schr\xC3\xA4griss");
        }
    } else {
        addCaption(frame, lastStep, drawing);
    }
    placeLabels(drawing);
    drawing.lengthsPage = choices.lengthsTable;
    if (drawing.lengthsPage) {
        // Worked out only when the table is wanted; otherwise the reset value stays.
        drawing.lengths = lengthsOf(subject.body);
    }
}

}  // namespace tessal
