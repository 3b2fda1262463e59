// The further pictures of --more-pictures: at the wait for "m" after the
// sweep, "k", "t", "i", "d" and "f" show the body once more in the
// bottom-right quarter, as a Kavalierriss or a Militaerriss (oblique
// pictures, no normal axonometries), in isometry, in the standard dimetric
// normal axonometry, or in a normal axonometry with image angles typed in.
#pragma once

#include <optional>

#include "base/key.h"
#include "views/sweep_constants.h"
#include "views/sweep_frame.h"

namespace tessal {

enum class MorePictures { Off, On };

enum class FurtherPicture { Cavalier, Military, Isometric, Dimetric, TypedAngles };

// The picture a key asks for at the wait for "m": lower case only, as the
// sweep's own keys.
std::optional<FurtherPicture> furtherPictureOf(Key key);

bool isOblique(FurtherPicture picture);

// A further picture as the sweep's projection takes it: the images of x and
// y drawn `alphaDegrees` and `betaDegrees` below the horizontal (to the
// left and to the right), z straight up, each axis with its ratio.
struct FurtherProjection {
    FurtherPicture picture = FurtherPicture::Isometric;
    float alphaDegrees = 0.0f;
    float betaDegrees = 0.0f;
    SweepFrame frame;
};

// A normal axonometry computed as a sweep frame is, in single precision and
// in the same order, from image angles in degrees.
SweepFrame normalAxonometryFrame(const SweepConstants& constants, float alphaDegrees,
                                 float betaDegrees);

// The projection of every picture but the typed one, whose angles are given.
FurtherProjection furtherProjection(FurtherPicture picture, const SweepConstants& constants);
FurtherProjection typedProjection(const SweepConstants& constants, float alphaDegrees,
                                  float betaDegrees);

// Typed image angles are taken when each lies above 0 and both together
// below 90 degrees (the sum tested in single precision).
bool acceptsAngleOfX(float alphaDegrees);
bool acceptsAngleOfY(float alphaDegrees, float betaDegrees);

}  // namespace tessal
