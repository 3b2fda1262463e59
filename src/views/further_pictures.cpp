#include "views/further_pictures.h"

#include <cmath>

namespace tessal {

namespace {

// The standard dimetric picture draws x arccos 3/4 and y arcsin 1/8 below
// the horizontal (41.409622 and 7.1807558 degrees), which gives the ratios
// 1/2 * sqrt(8/9), sqrt(8/9) and sqrt(8/9).
constexpr float dimetricAlphaDegrees = 41.409622f;
constexpr float dimetricBetaDegrees = 7.1807558f;

// The oblique pictures' sines and cosines are the exact values rounded once:
// sin 30 is 1/2 itself, where 30 degrees times the single-precision factor
// would give a sine one unit below it.
const float halfSquareRootOfTwo = static_cast<float>(std::sqrt(0.5));
const float halfSquareRootOfThree = static_cast<float>(std::sqrt(3.0) / 2.0);

// An oblique picture: the axes' images as given, not foreshortened by any
// projection onto the image plane, so their squares need not add up to 2.
SweepFrame obliqueFrame(float sa, float ca, float sb, float cb, float ux, float uy, float uz,
                        const SweepConstants& constants, float alphaDegrees, float betaDegrees) {
    SweepFrame f;
    f.alpha = alphaDegrees * constants.degreeToRadian;
    f.beta = betaDegrees * constants.degreeToRadian;
    f.sa = sa;
    f.ca = ca;
    f.sb = sb;
    f.cb = cb;
    f.ux = ux;
    f.uy = uy;
    f.uz = uz;
    f.drawable = true;
    return f;
}

}  // namespace

std::optional<FurtherPicture> furtherPictureOf(Key key) {
    if (key.is('k')) {
        return FurtherPicture::Cavalier;
    }
    if (key.is('t')) {
        return FurtherPicture::Military;
    }
    if (key.is('i')) {
        return FurtherPicture::Isometric;
    }
    if (key.is('d')) {
        return FurtherPicture::Dimetric;
    }
    if (key.is('f')) {
        return FurtherPicture::TypedAngles;
    }
    return std::nullopt;
}

bool isOblique(FurtherPicture picture) {
    return picture == FurtherPicture::Cavalier || picture == FurtherPicture::Military;
}

SweepFrame normalAxonometryFrame(const SweepConstants& constants, float alphaDegrees,
                                 float betaDegrees) {
    return frameOfImageAngles(alphaDegrees * constants.degreeToRadian,
                              betaDegrees * constants.degreeToRadian);
}

FurtherProjection typedProjection(const SweepConstants& constants, float alphaDegrees,
                                  float betaDegrees) {
    return {FurtherPicture::TypedAngles, alphaDegrees, betaDegrees,
            normalAxonometryFrame(constants, alphaDegrees, betaDegrees)};
}

FurtherProjection furtherProjection(FurtherPicture picture, const SweepConstants& constants) {
    const float s = halfSquareRootOfTwo;
    const float h = halfSquareRootOfThree;
    switch (picture) {
        case FurtherPicture::Cavalier:
            // The Aufriss plane in true shape (y to the right, z up), x
            // drawn 45 degrees below the horizontal to the left, halved.
            return {picture, 45.0f, 0.0f,
                    obliqueFrame(s, s, 0.0f, 1.0f, 0.5f, 1.0f, 1.0f, constants, 45.0f, 0.0f)};
        case FurtherPicture::Military:
            // The Grundriss plane in true shape, turned so that x runs 30
            // and y 60 degrees below the horizontal; z up, nothing shortened.
            return {picture, 30.0f, 60.0f,
                    obliqueFrame(0.5f, h, h, 0.5f, 1.0f, 1.0f, 1.0f, constants, 30.0f, 60.0f)};
        case FurtherPicture::Isometric:
            return {picture, 30.0f, 30.0f, normalAxonometryFrame(constants, 30.0f, 30.0f)};
        case FurtherPicture::Dimetric:
            return {picture, dimetricAlphaDegrees, dimetricBetaDegrees,
                    normalAxonometryFrame(constants, dimetricAlphaDegrees, dimetricBetaDegrees)};
        case FurtherPicture::TypedAngles:
            break;  // its angles are typed: typedProjection
    }
    return typedProjection(constants, 30.0f, 30.0f);
}

bool acceptsAngleOfX(float alphaDegrees) {
    return alphaDegrees > 0.0f && alphaDegrees < 90.0f;
}

bool acceptsAngleOfY(float alphaDegrees, float betaDegrees) {
    return betaDegrees > 0.0f && alphaDegrees + betaDegrees < 90.0f;
}

}  // namespace tessal
