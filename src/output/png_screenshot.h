// The screenshot: an 8-bit indexed PNG whose pixel values are the screen's
// colour numbers and whose palette holds the four colours; each pixel of the
// picture a block of the given size (one PNG pixel by default).
#pragma once

#include "base/framebuffer.h"
#include "base/palette.h"
#include "base/pixel_block.h"
#include "output/output_file.h"

namespace tessal {

// Writes the picture into `output` (committing it is the caller's part).
// Returns false if the file cannot be written (the reason is the output's)
// or the picture is wider than the files take (see scaled_rows.h).
// `colours` are the four entries of its palette.
bool writePngScreenshot(OutputFile& output, const IndexedPicture& picture, PixelBlock block = {},
                        const Rgb (&colours)[4] = palette);

}  // namespace tessal
