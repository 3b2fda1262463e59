#include "views/assigned_views.h"

#include "screen/console.h"
#include "views/view_positions.h"

namespace tessal {

namespace {

constexpr std::uint8_t edgeColour = 3;

void drawEdges(const Body& body, GraphicsScreen& screen, ScreenPoint (*view)(const Body&, int)) {
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        const auto start = pointSlot(body.edgeStart[edge]);
        const auto end = pointSlot(body.edgeEnd[edge]);
        if (!start || !end) {
            return;
        }
        const ScreenPoint from = view(body, *start);
        const ScreenPoint to = view(body, *end);
        screen.drawLine(from.column, from.row, to.column, to.row, edgeColour);
    });
}

void showStatus(GraphicsScreen& screen, const char* text) {
    screen.placeCursor(25, 1);
    printText(screen, text);
}

}  // namespace

void showAssignedViews(const Body& body, AxisCross& cross, GraphicsScreen& screen) {
    ViewsObserver quiet;
    showAssignedViews(body, cross, screen, quiet);
}

void showAssignedViews(const Body& body, AxisCross& cross, GraphicsScreen& screen,
                       ViewsObserver& observer) {
    cross = frontViewCross;
    drawAxisCross(cross, screen);
    drawEdges(body, screen, frontViewPoint);
    observer.viewShown(View::Front);

    // The top view keeps the front view's vertical column.
    cross.verticalStartRow = topViewCross.verticalStartRow;
    cross.verticalTipRow = topViewCross.verticalTipRow;
    cross.horizontalStartColumn = topViewCross.horizontalStartColumn;
    cross.horizontalRow = topViewCross.horizontalRow;
    cross.horizontalTipColumn = topViewCross.horizontalTipColumn;
    cross.verticalTipDown = topViewCross.verticalTipDown;
    drawAxisCross(cross, screen);
    drawEdges(body, screen, topViewPoint);
    observer.viewShown(View::Top);
    showStatus(screen, "Grund-Aufriss,weiter:bel.Taste druecken");
    screen.waitKey();

    cross = sideViewCross;
    drawAxisCross(cross, screen);
    drawEdges(body, screen, sideViewPoint);
    observer.viewShown(View::Side);
    showStatus(screen, "  Kreuzriss, weiter:bel. Taste druecken");
    screen.waitKey();

    showStatus(screen, "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
}

}  // namespace tessal
