// The screenshot: 320 x 200, 8-bit indexed PNG whose pixel values are the
// screen's colour numbers and whose palette holds the four colours.
#pragma once

#include "base/framebuffer.h"

namespace tessal {

// Returns false if the file cannot be written.
bool writePngScreenshot(const char* path, const Framebuffer& picture);

}  // namespace tessal
