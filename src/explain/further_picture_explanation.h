// What the panel says about a further picture (--more-pictures): its name,
// the angles of the images of x and y below the horizontal, the three
// ratios with the sum of their squares (2 exactly for a normal axonometry;
// an oblique picture's sum is another, and the panel says it is none), and
// whether it is isometric, dimetric or trimetric.
#pragma once

#include "explain/frame_explanation.h"
#include "views/further_pictures.h"

namespace tessal {

struct FurtherPictureExplanation {
    FurtherPicture picture = FurtherPicture::Isometric;
    // The image angles in hundredths of a degree, rounded.
    int alphaHundredths = 0;
    int betaHundredths = 0;
    // ux, uy and uz in thousandths, rounded: the chosen pictures' ratios are
    // known by their rounded values (0.816, or 0.471 and 0.943).
    int ratioThousandths[3] = {};
    int squareSumThousandths = 0;
    bool normalAxonometry = true;
    AxonometryKind kind = AxonometryKind::Trimetric;
};

FurtherPictureExplanation explainFurtherPicture(const FurtherProjection& projection);

// "Kavalierriss (Frontalriss)", "Isometrie", ...: in the screen's code
// page for the panel, and in UTF-8 for files.
const char* furtherPictureName(FurtherPicture picture);
const char* furtherPictureNameUtf8(FurtherPicture picture);

}  // namespace tessal
