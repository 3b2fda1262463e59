#include "views/assigned_views.h"

#include "screen/console.h"
#include "views/view_positions.h"

namespace tessal {

namespace {

constexpr std::uint8_t edgeColour = 3;

// A hidden edge is dashed and sets only some of its pixels, all in the
// colour of the visible ones, so where they share pixels the visible edge
// shows, in whichever order they come.
void drawEdges(const Body& body, GraphicsScreen& screen, ScreenPoint (*view)(const Body&, int),
               const EdgeVisibility& visibility) {
    forEachNumber(body.edgeCount, edgeSlots, [&](int edge) {
        const auto start = pointSlot(body.edgeStart[edge]);
        const auto end = pointSlot(body.edgeEnd[edge]);
        if (!start || !end) {
            return;
        }
        const ScreenPoint from = view(body, *start);
        const ScreenPoint to = view(body, *end);
        if (visibility.hidden[edge]) {
            screen.drawDashedLine(from.column, from.row, to.column, to.row, edgeColour);
        } else {
            screen.drawLine(from.column, from.row, to.column, to.row, edgeColour);
        }
    });
}

// The edges of one view, hidden ones dashed when the style says so, and
// the observer told which.
void drawView(const Body& body, GraphicsScreen& screen, View view,
              ScreenPoint (*place)(const Body&, int), const HiddenEdgeStyle& style,
              ViewsObserver& observer) {
    const PictureVisibility picture = style.forPicture();
    EdgeVisibility visibility;
    if (picture.dashing) {
        visibility = edgeVisibility(body, *style.hull, sightOf(view));
    }
    drawEdges(body, screen, place, visibility);
    if (picture.judged) {
        observer.hiddenEdgesShown(view, body, *style.hull, visibility);
    }
    observer.viewShown(view);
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
    showAssignedViews(body, cross, screen, observer, HiddenEdgeStyle{});
}

void showAssignedViews(const Body& body, AxisCross& cross, GraphicsScreen& screen,
                       ViewsObserver& observer, const HiddenEdgeStyle& style) {
    cross = frontViewCross;
    drawAxisCross(cross, screen);
    drawView(body, screen, View::Front, frontViewPoint, style, observer);

    // The top view keeps the front view's vertical column.
    cross.verticalStartRow = topViewCross.verticalStartRow;
    cross.verticalTipRow = topViewCross.verticalTipRow;
    cross.horizontalStartColumn = topViewCross.horizontalStartColumn;
    cross.horizontalRow = topViewCross.horizontalRow;
    cross.horizontalTipColumn = topViewCross.horizontalTipColumn;
    cross.verticalTipDown = topViewCross.verticalTipDown;
    drawAxisCross(cross, screen);
    drawView(body, screen, View::Top, topViewPoint, style, observer);
    showStatus(screen, "Grund-Aufriss,weiter:bel.Taste druecken");
    screen.waitKey();

    cross = sideViewCross;
    drawAxisCross(cross, screen);
    drawView(body, screen, View::Side, sideViewPoint, style, observer);
    showStatus(screen, "  Kreuzriss, weiter:bel. Taste druecken");
    screen.waitKey();

    showStatus(screen, "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
}

}  // namespace tessal
