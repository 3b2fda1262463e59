// How the window's picture gets to the display: one of two paths, chosen
// when the window opens (see SurfacePath::openIfInDevicePixels). The
// surface path writes the scaled picture into the window's own pixels and
// needs no GPU; the renderer path hands the picture to SDL's renderer as a
// texture, which scales it to the device pixels of a HiDPI display, where
// the window's pixels are points.
#pragma once

#include "backends/window/picture_changes.h"
#include "base/framebuffer.h"

namespace tessal {

// What the window shows and what changed of it since the last present: the
// picture and, with room for it, the explanation panel to its right.
struct ShownPicture {
    const Framebuffer& picture;
    const PictureChanges& changes;
    const Framebuffer& panel;
    const PictureChanges& panelChanges;
};

// How the picture is laid out: the 4:3 look, and the columns shown (the
// picture's 320, or 640 with the panel beside it).
struct DrawingLayout {
    bool tallPixels = false;
    int columns = screenWidth;
};

class DrawingPath {
public:
    virtual ~DrawingPath() = default;

    // Shows what changed since the last present.
    virtual void showChanges(const ShownPicture& shown) = 0;
    // Shows the whole picture again: the window was exposed, resized,
    // restored, shown, or switched to or from full screen.
    virtual void showAgain(const ShownPicture& shown) = 0;
    // The renderer's device was reset (Direct3D loses its textures with it:
    // `texturesLost`) or its render targets were.
    virtual void showAfterReset(bool texturesLost, const ShownPicture& shown) = 0;
};

}  // namespace tessal
