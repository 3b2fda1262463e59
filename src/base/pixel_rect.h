// A rectangle of pixels: of the screen's 320 x 200, or of what shows it (a
// window's or a page's device pixels), as each use says.
#pragma once

namespace tessal {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace tessal
