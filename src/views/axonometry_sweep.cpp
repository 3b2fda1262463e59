#include "views/axonometry_sweep.h"

#include "screen/console.h"
#include "views/further_pictures_wait.h"

namespace tessal {

namespace {

constexpr std::uint8_t backgroundColour = 0;
constexpr std::uint8_t sweepColour = 2;

void drawEdge(const EdgeEnds& ends, std::uint8_t colour, GraphicsScreen& screen) {
    screen.drawLine(ends.startColumn, ends.startRow, ends.endColumn, ends.endRow, colour);
}

// Erasing old edge k just before drawing new edge k can clear pixels that
// new edges 1 to k - 1 have just set; the picture keeps those gaps.
void redraw(const Body& body, const SweepTables& tables, bool erase, GraphicsScreen& screen) {
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        if (!pointSlot(body.edgeStart[k]) || !pointSlot(body.edgeEnd[k])) {
            return;
        }
        if (erase) {
            drawEdge(tables.previousEnds[k], backgroundColour, screen);
        }
        drawEdge(tables.currentEnds[k], sweepColour, screen);
    });
}

void remember(const Body& body, SweepTables& tables) {
    forEachNumber(body.edgeCount, edgeSlots,
                  [&](int k) { tables.previousEnds[k] = tables.currentEnds[k]; });
}

void waitFor(char wanted, GraphicsScreen& screen) {
    while (!screen.waitKey().is(wanted)) {
    }
}

}  // namespace

void drawSweepFrame(const Body& body, const SweepFrame& frame, SweepTables& tables,
                    GraphicsScreen& screen) {
    projectBody(body, frame, tables);
    redraw(body, tables, frame.sweepStep != 0.0f, screen);
    remember(body, tables);
}

void showHaltLine(const SweepConstants& constants, float sweepStep, GraphicsScreen& screen) {
    const float w = sweepStep;
    screen.placeCursor(13, 1);
    printText(screen, "   Achsenwinkel: xz=");
    printReal(screen, (89.999f - w) + constants.alphaStart);
    printText(screen, "  yz=");
    printReal(screen, (constants.betaStart + w) + 89.999f);
    screen.endLine();
}

void runAxonometrySweep(const Body& body, const SweepConstants& constants, SweepTables& tables,
                        GraphicsScreen& screen) {
    ViewsObserver quiet;
    runAxonometrySweep(body, constants, tables, screen, quiet);
}

void runAxonometrySweep(const Body& body, const SweepConstants& constants, SweepTables& tables,
                        GraphicsScreen& screen, ViewsObserver& observer) {
    runAxonometrySweep(body, constants, tables, screen, observer, MorePictures::Off);
}

void runAxonometrySweep(const Body& body, const SweepConstants& constants, SweepTables& tables,
                        GraphicsScreen& screen, ViewsObserver& observer,
                        MorePictures morePictures) {
    bool framesShown = false;
    const float limit = constants.sweepEnd;
    float sweepStep = 0.0f;
    SweepState state = SweepState::Sweeping;
    SweepFrame frame;
    observer.viewShown(View::Axonometry);
    for (;;) {
        switch (state) {
            case SweepState::Sweeping: {
                if (!(sweepStep <= limit)) {
                    state = SweepState::AwaitingMenuKey;
                    break;
                }
                frame = computeSweepFrame(constants, sweepStep);
                if (!frame.drawable) {
                    state = SweepState::AwaitingMenuKey;  // the previous frame stays
                    break;
                }
                drawSweepFrame(body, frame, tables, screen);
                framesShown = true;
                observer.frameDrawn(frame, limit);
                screen.holdFrame();
                const auto key = screen.pollKey();
                if (key && key->is('h')) {
                    state = SweepState::Halted;
                } else {
                    sweepStep = sweepStep + 1.0f;
                }
                break;
            }
            case SweepState::Halted:
                showHaltLine(constants, sweepStep, screen);
                observer.halted(frame);
                waitFor('w', screen);
                observer.continued();
                sweepStep = sweepStep + 1.0f;
                state = SweepState::Sweeping;
                break;
            case SweepState::AwaitingMenuKey:
                observer.sweepEnded();
                if (morePictures == MorePictures::On) {
                    awaitMenuKeyWithFurtherPictures(body, constants, tables, framesShown, screen,
                                                    observer);
                } else {
                    waitFor('m', screen);
                }
                observer.viewsLeft();
                return;
        }
    }
}

}  // namespace tessal
