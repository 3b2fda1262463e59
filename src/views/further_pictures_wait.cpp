#include "views/further_pictures_wait.h"

#include "screen/console.h"
#include "views/axonometry_sweep.h"
#include "views/edge_visibility.h"
#include "views/image_angle_entry.h"

namespace tessal {

namespace {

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

void awaitMenuKeyWithFurtherPictures(const Body& body, const SweepConstants& constants,
                                     SweepTables& tables, bool framesShown,
                                     const HiddenEdgeStyle& style, GraphicsScreen& screen,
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
        // The direction of projection is the one along which the picture's
        // two rows see nothing, whether the picture is oblique or not.
        const PictureVisibility seen = style.forPicture();
        const EdgeVisibility visibility =
            seen.dashing ? edgeVisibility(body, *style.hull, sightOf(projection.frame))
                         : EdgeVisibility{};
        if (erase) {
            eraseLastPicture(body, tables, screen);
        }
        erase = true;
        // The erase may have cut into the status text; the new picture's
        // lines then cross it as the sweep's do.
        showStatus(screen);
        drawPictureInLayers(body, tables, visibility, screen);
        remember(body, visibility, tables);
        if (seen.judged) {
            observer.hiddenEdgesShown(View::Axonometry, body, *style.hull, visibility);
        }
        observer.furtherPictureShown(projection);
    }
}

}  // namespace tessal
