/*
 * Runs the dialog for a body typed by the user, writing each answer straight into the record. The
 * counts come first because they decide how many points and edges are then asked for.
 */
#include "bodies/free_body_entry.h"

#include "screen/console.h"

namespace tessal {

namespace {

// A count is taken when its whole part names no more than the slots there are.
float readCount(GraphicsScreen& screen, const char* prompt, int slots) {
    for (;;) {
        const float count = readReal(screen, prompt);
        // With 21 point slots, 20.9 is taken and 21 is asked for again, since slot 0 is not a
        // point of the body.
        if (count < static_cast<float>(slots)) {
            return count;
        }
    }
}

float readPointNumber(GraphicsScreen& screen) {
    for (;;) {
        const float number = readReal(screen, "");
        // The slot serves only as a check. The number goes back as typed, so whoever reads an edge
        // has to apply pointSlot again.
        if (pointSlot(number)) {
            return number;
        }
    }
}

}  // namespace

void enterFreeBody(Body& body, GraphicsScreen& screen) {
    screen.clearScreen();
    body.pointCount = readCount(screen, "ANZAHL DER PUNKTE:", pointSlots);
    body.edgeCount = readCount(screen, "ANZAHL DER KANTEN:", edgeSlots);
    forEachNumber(body.pointCount, pointSlots, [&](int point) {
        printText(screen, "PUNKT");
        printReal(screen, static_cast<float>(point));
        printLine(screen, "X,Y,Z");
        body.pointX[point] = readReal(screen, "");
        body.pointY[point] = readReal(screen, "");
        body.pointZ[point] = readReal(screen, "");
    });
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        printText(screen, "KANTE ");
        printReal(screen, static_cast<float>(edge));
        screen.endLine();
        // A slot above the point count is accepted too; it keeps whatever coordinates the record
        // held before, as the body is not reset here.
        body.edgeStart[edge] = readPointNumber(screen);
        body.edgeEnd[edge] = readPointNumber(screen);
    });
    screen.endLine();
    printLine(screen, "Waehle den Vergroesserungsfaktor so,dass");
    printLine(screen, "Vergroesserungsf. mal Koordinate<=50 ist");
    body.magnification = readReal(screen, "Vergroesserungsfaktor");
    screen.clearScreen();
}

}  // namespace tessal
