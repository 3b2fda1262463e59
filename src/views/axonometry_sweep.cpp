/*
 * Runs the turning axonometric picture as a loop over sweep steps, each of which computes a frame,
 * projects the body into the tables and replaces the old edges on the screen with the new ones.
 * The screen is not cleared between frames, so the tables must hold the ends and dashes exactly as
 * they were last drawn. A small state machine moves between sweeping, a halt on 'h' that lasts
 * until 'w', and the wait for 'm' after the sweep, and informs the observer along the way.
 */
#include "views/axonometry_sweep.h"

#include "screen/console.h"

namespace tessal {

namespace {

constexpr std::uint8_t backgroundColour = 0;
constexpr std::uint8_t sweepColour = 2;

void drawEdge(const EdgeEnds& ends, std::uint8_t colour, GraphicsScreen& screen) {
    screen.drawLine(ends.startColumn, ends.startRow, ends.endColumn, ends.endRow, colour);
}

void drawEdge(const EdgeEnds& ends, std::uint8_t colour, bool dashed, GraphicsScreen& screen) {
    if (dashed) {
        screen.drawDashedLine(ends.startColumn, ends.startRow, ends.endColumn, ends.endRow, colour);
    } else {
        drawEdge(ends, colour, screen);
    }
}

// Erasing and drawing both ask this, so an edge with an end that has no point slot is left out of
// both.
bool drawn(const Body& body, int k) {
    return pointSlot(body.edgeStart[k]) && pointSlot(body.edgeEnd[k]);
}

// Erasing old edge k just before drawing new edge k can clear pixels that
// new edges 1 to k - 1 have just set; the picture keeps those gaps.
void redraw(const Body& body, const SweepTables& tables, bool erase, GraphicsScreen& screen) {
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        if (!drawn(body, k)) {
            return;
        }
        if (erase) {
            // The old ends are passed in the same order as when they were drawn, because the
            // stepped pixels depend on it; swapped ends could leave some pixels behind.
            drawEdge(tables.previousEnds[k], backgroundColour, screen);
        }
        drawEdge(tables.currentEnds[k], sweepColour, screen);
    });
}

// With hidden edges dashed the frame shows exactly its own edges: every
// old edge is erased, as it was drawn, before any new one is drawn, then
// the hidden edges, then the visible ones over them.
void redrawInLayers(const Body& body, const SweepTables& tables, const EdgeVisibility& visibility,
                    bool erase, GraphicsScreen& screen) {
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        if (erase && drawn(body, k)) {
            // A dashed edge is erased with the same dashes. A solid erasing line would also clear
            // the gaps, where other things may show.
            drawEdge(tables.previousEnds[k], backgroundColour, tables.previousDashed[k], screen);
        }
    });
    for (const bool hidden : {true, false}) {
        forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
            if (drawn(body, k) && visibility.hidden[k] == hidden) {
                drawEdge(tables.currentEnds[k], sweepColour, hidden, screen);
            }
        });
    }
}

bool anyDashed(const Body& body, const SweepTables& tables) {
    bool dashed = false;
    forEachNumber(body.edgeCount, edgeSlots,
                  [&](int k) { dashed = dashed || tables.previousDashed[k]; });
    return dashed;
}

// Must run after the drawing: until then previousEnds still describes the edges on the screen,
// which the redraw needs for erasing.
void remember(const Body& body, const EdgeVisibility& visibility, SweepTables& tables) {
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        tables.previousEnds[k] = tables.currentEnds[k];
        tables.previousDashed[k] = visibility.hidden[k];
    });
}

// Blocks until the wanted key comes; other keys are taken and dropped.
void waitFor(char wanted, GraphicsScreen& screen) {
    while (!screen.waitKey().is(wanted)) {
    }
}

}  // namespace

void drawSweepFrame(const Body& body, const SweepFrame& frame, SweepTables& tables,
                    GraphicsScreen& screen) {
    EdgeVisibility visibility;
    drawSweepFrame(body, frame, tables, screen, HiddenEdgeStyle{}, visibility);
}

bool drawSweepFrame(const Body& body, const SweepFrame& frame, SweepTables& tables,
                    GraphicsScreen& screen, const HiddenEdgeStyle& style,
                    EdgeVisibility& visibility) {
    // Comes before either redraw, since both read the new ends from currentEnds.
    projectBody(body, frame, tables);
    // Step 0 has no earlier frame of this sweep, so whatever an earlier sweep left in the tables
    // is not erased.
    const bool erase = frame.sweepStep != 0.0f;
    const PictureVisibility picture = style.forPicture();
    // A refused body has every edge solid, in frames that show exactly
    // their own edges all the same.
    visibility =
        picture.dashing ? edgeVisibility(body, *style.hull, sightOf(frame)) : EdgeVisibility{};
    // A frame after dashed ones (the page's choice changed) erases them as
    // they were drawn.
    if (picture.judged || (erase && anyDashed(body, tables))) {
        redrawInLayers(body, tables, visibility, erase, screen);
    } else {
        redraw(body, tables, erase, screen);
    }
    // Done after the plain redraw too, so that the next frame can erase this one whichever way it
    // is drawn itself.
    remember(body, visibility, tables);
    return picture.judged;
}

void showHaltLine(const SweepConstants& constants, float sweepStep, GraphicsScreen& screen) {
    const float w = sweepStep;
    screen.placeCursor(13, 1);
    printText(screen, "   Achsenwinkel: xz=");
    // The two angles run in opposite directions, one degree a step: with both starts at 0 and w =
    // 10, about 79.999 and 99.999 are printed.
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
    runAxonometrySweep(body, constants, tables, screen, observer, HiddenEdgeStyle{});
}

void runAxonometrySweep(const Body& body, const SweepConstants& constants, SweepTables& tables,
                        GraphicsScreen& screen, ViewsObserver& observer,
                        const HiddenEdgeStyle& style) {
    const float limit = constants.sweepEnd;
    float sweepStep = 0.0f;
    SweepState state = SweepState::Sweeping;
    // Declared outside the loop because the halted state reports the frame that an earlier pass
    // drew.
    SweepFrame frame;
    EdgeVisibility visibility;
    observer.viewShown(View::Axonometry);
    for (;;) {
        switch (state) {
            case SweepState::Sweeping: {
                // The limit itself is still drawn: 90 gives steps 0 to 90, which is 91 frames if
                // all are drawable. A negative limit gives none, and the negated test also ends
                // the sweep if the limit is NaN.
                if (!(sweepStep <= limit)) {
                    state = SweepState::AwaitingMenuKey;
                    break;
                }
                frame = computeSweepFrame(constants, sweepStep);
                if (!frame.drawable) {
                    state = SweepState::AwaitingMenuKey;  // the previous frame stays
                    break;
                }
                if (drawSweepFrame(body, frame, tables, screen, style, visibility)) {
                    observer.hiddenEdgesShown(View::Axonometry, body, *style.hull, visibility);
                }
                observer.frameDrawn(frame, limit);
                // Shows the finished frame before the key is read, so a halt applies to the
                // picture the user sees.
                screen.holdFrame();
                const auto key = screen.pollKey();
                if (key && key->is('h')) {
                    // The step is not advanced here, because the halt line prints the angles of
                    // the frame on the screen. The advance follows after 'w', so that frame is not
                    // drawn twice.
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
                // Reached both past the limit and at a frame that cannot be drawn, so the observer
                // hears of the end in either case before the wait for 'm'.
                observer.sweepEnded();
                waitFor('m', screen);
                observer.viewsLeft();
                return;
        }
    }
}

}  // namespace tessal
