#include "screen/font.h"

// The header is plain data (no SDL code), defining a static array of 8 bytes
// per character code.
#include <SDL2/SDL2_gfxPrimitives_font.h>

namespace tessal {

std::uint8_t glyphRow(std::uint8_t character, int row) {
    return gfxPrimitivesFontdata[character * 8 + row];
}

}  // namespace tessal
