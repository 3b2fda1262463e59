#include "views/further_pictures_wait.h"

#include "screen/console.h"
#include "views/image_angle_entry.h"

namespace tessal {

namespace {

constexpr std::uint8_t backgroundColour = 0;
constexpr std::uint8_t pictureColour = 2;

template <typename Visit>
void forEachDrawnEdge(const Body& body, Visit visit) {
    forEachNumber(body.edgeCount, edgeSlots, [&](int k) {
        if (pointSlot(body.edgeStart[k]) && pointSlot(body.edgeEnd[k])) {
            visit(k);
        }
    });
}

void drawEnds(const EdgeEnds& ends, std::uint8_t colour, GraphicsScreen& screen) {
    screen.drawLine(ends.startColumn, ends.startRow, ends.endColumn, ends.endRow, colour);
}

// The status text is as long as the sweep's, so it covers it wholly.
void showStatus(GraphicsScreen& screen) {
    screen.placeCursor(25, 1);
    printText(screen, furtherPicturesStatus);
}

FurtherProjection projectionFor(FurtherPicture picture, const SweepConstants& constants,
                                GraphicsScreen& screen) {
    if (picture != FurtherPicture::TypedAngles) {
        return furtherProjection(picture, constants);
    }
    const TypedImageAngles angles = readImageAngles(screen, constants);
    return typedProjection(constants, angles.alphaDegrees, angles.betaDegrees);
}

}  // namespace

void eraseSweepPicture(const Body& body, const SweepTables& tables, GraphicsScreen& screen) {
    forEachDrawnEdge(body,
                     [&](int k) { drawEnds(tables.previousEnds[k], backgroundColour, screen); });
}

void drawSweepPicture(const Body& body, SweepTables& tables, GraphicsScreen& screen) {
    forEachDrawnEdge(body, [&](int k) {
        drawEnds(tables.currentEnds[k], pictureColour, screen);
        tables.previousEnds[k] = tables.currentEnds[k];
    });
}

void awaitMenuKeyWithFurtherPictures(const Body& body, const SweepConstants& constants,
                                     SweepTables& tables, bool framesShown, GraphicsScreen& screen,
                                     ViewsObserver& observer) {
    bool erase = framesShown;
    showStatus(screen);
    for (;;) {
        const Key key = screen.waitKey();
        if (key.is('m')) {
            return;
        }
        const std::optional<FurtherPicture> picture = furtherPictureOf(key);
        if (!picture) {
            continue;
        }
        const FurtherProjection projection = projectionFor(*picture, constants, screen);
        projectBody(body, projection.frame, tables);
        if (erase) {
            eraseSweepPicture(body, tables, screen);
        }
        erase = true;
        // The erase may have cut into the status text; the new picture's
        // lines then cross it as the sweep's do.
        showStatus(screen);
        drawSweepPicture(body, tables, screen);
        observer.furtherPictureShown(projection);
    }
}

}  // namespace tessal
