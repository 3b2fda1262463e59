#include "views/assigned_views.h"

#include "screen/console.h"

namespace tessal {

namespace {

constexpr std::uint8_t edgeColour = 3;

// Where a point (x, y, z) lands in a view; the products and sums are formed
// in single precision in this order.
struct ScreenPoint {
    float column;
    float row;
};

ScreenPoint frontView(const Body& body, int point) {
    const float m = body.magnification;
    return {m * body.pointY[point] + 80.0f, 50.0f - m * body.pointZ[point]};
}

ScreenPoint topView(const Body& body, int point) {
    const float m = body.magnification;
    return {m * body.pointY[point] + 80.0f, m * body.pointX[point] + 150.0f};
}

ScreenPoint sideView(const Body& body, int point) {
    const float m = body.magnification;
    return {m * body.pointX[point] + 240.0f, 50.0f - m * body.pointZ[point]};
}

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
    cross = {79.0f, 95.0f, 0.0f, 5.0f, 51.0f, 155.0f, 0.0f};
    drawAxisCross(cross, screen);
    drawView(body, screen, View::Front, frontView, style, observer);

    // The top view keeps the front view's vertical column.
    cross.verticalStartRow = 105.0f;
    cross.verticalTipRow = 190.0f;
    cross.horizontalStartColumn = 5.0f;
    cross.horizontalRow = 149.0f;
    cross.horizontalTipColumn = 155.0f;
    cross.verticalTipDown = 1.0f;
    drawAxisCross(cross, screen);
    drawView(body, screen, View::Top, topView, style, observer);
    showStatus(screen, "Grund-Aufriss,weiter:bel.Taste druecken");
    screen.waitKey();

    // The side view's horizontal tip lies one column past the screen; the
    // line drawing moves it onto column 319.
    cross = {239.0f, 95.0f, 0.0f, 165.0f, 51.0f, 320.0f, 0.0f};
    drawAxisCross(cross, screen);
    drawView(body, screen, View::Side, sideView, style, observer);
    showStatus(screen, "  Kreuzriss, weiter:bel. Taste druecken");
    screen.waitKey();

    showStatus(screen, "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
}

}  // namespace tessal
