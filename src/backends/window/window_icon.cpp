/*
 * Draws the program's icon, turns its colour numbers into ARGB pixels and hands them to SDL for
 * the window.
 */
#include "backends/window/window_icon.h"

#include <SDL.h>

#include <array>
#include <cstdint>

#include "backends/window/argb_palette.h"
#include "backends/window/sdl_handles.h"
#include "icon/program_icon.h"

namespace tessal {

namespace {

constexpr int windowIconSize = 64;

}  // namespace

void setWindowIcon(SDL_Window* window) {
    IconPicture icon;
    drawProgramIcon(windowIconSize, icon);
    std::array<std::uint32_t, windowIconSize * windowIconSize> pixels{};
    for (int row = 0; row < windowIconSize; ++row) {
        for (int column = 0; column < windowIconSize; ++column) {
            // Transparency is tested before the mask, since & 3 would turn that mark into an
            // ordinary palette index from 0 to 3.
            const std::uint8_t colour = icon.pixels[row][column];
            pixels[row * windowIconSize + column] =
                colour == transparentPixel ? 0 : argbPalette[colour & 3];
        }
    }
    // The surface borrows the array instead of copying it, so pixels must outlive it.
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), windowIconSize, windowIconSize, 32,
                                           windowIconSize * argbBytes, SDL_PIXELFORMAT_ARGB8888));
    if (surface != nullptr) {
        SDL_SetWindowIcon(window, surface.get());
    }
}

}  // namespace tessal
