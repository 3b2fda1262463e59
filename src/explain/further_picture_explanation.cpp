/*
 * Turns a further picture's projection into the whole numbers the panel prints, and supplies its
 * name in two encodings. The ratios are rounded first and compared afterwards, so the kind
 * reported agrees with the three decimals on show. Nothing is kept between calls.
 */
#include "explain/further_picture_explanation.h"

#include <cmath>

namespace tessal {

namespace {

// Halves go away from zero. A ratio of 0.9428 gives 943 here, where cutting would give 942.
int rounded(double value, double unitsPerOne) {
    return static_cast<int>(std::lround(value * unitsPerOne));
}

}  // namespace

FurtherPictureExplanation explainFurtherPicture(const FurtherProjection& projection) {
    FurtherPictureExplanation explanation;
    const SweepFrame& f = projection.frame;
    explanation.picture = projection.picture;
    explanation.alphaHundredths = rounded(projection.alphaDegrees, 100.0);
    explanation.betaHundredths = rounded(projection.betaDegrees, 100.0);
    const float ratios[3] = {f.ux, f.uy, f.uz};
    for (int axis = 0; axis < 3; ++axis) {
        explanation.ratioThousandths[axis] = rounded(ratios[axis], 1000.0);
    }
    // Summed from the unrounded ratios: three times 0.8165 squared gives 2000, while the rounded
    // 0.816 would give 1998.
    const float squareSum = f.ux * f.ux + f.uy * f.uy + f.uz * f.uz;
    explanation.squareSumThousandths = rounded(squareSum, 1000.0);
    explanation.normalAxonometry = !isOblique(projection.picture);
    const int* r = explanation.ratioThousandths;
    const bool xy = r[0] == r[1];
    const bool xz = r[0] == r[2];
    const bool yz = r[1] == r[2];
    // Two equal pairs imply the third, so yz matters only for the dimetric case: 471, 943, 943
    // matches in yz alone.
    explanation.kind = xy && xz           ? AxonometryKind::Isometric
                       : (xy || xz || yz) ? AxonometryKind::Dimetric
                                          : AxonometryKind::Trimetric;
    return explanation;
}

namespace {

struct PictureNames {
    const char* screen;  // code page 437: 0x84 is ä
    const char* utf8;
};

// In the order of FurtherPicture.
constexpr PictureNames names[] = {
    {"Kavalierriss (Frontalriss)", "Kavalierriss (Frontalriss)"},
    {"Milit\x84rriss (Horizontalriss)", "Milit\xC3\xA4rriss (Horizontalriss)"},
    {"Isometrie", "Isometrie"},
    {"Dimetrie (ISO 5456-3)", "Dimetrie (ISO 5456-3)"},
    {"Normale Axonometrie, Winkel gew\x84hlt", "Normale Axonometrie, Winkel gew\xC3\xA4hlt"},
};

}  // namespace

// The enumerator's value is the row index, unchecked, so names needs a row for each picture in the
// enum's order.
const char* furtherPictureName(FurtherPicture picture) {
    return names[static_cast<int>(picture)].screen;
}

const char* furtherPictureNameUtf8(FurtherPicture picture) {
    return names[static_cast<int>(picture)].utf8;
}

}  // namespace tessal
