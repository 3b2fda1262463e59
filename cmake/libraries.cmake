# The libraries the native build links: SDL2 for the window, libpng and
# giflib for screenshots and recordings, Xlib where SDL draws on X11, and
# SDL2_gfx's 8 x 8 font, a header of data only (the Windows build has it
# among its own libraries' headers).
find_path(TESSAL_FONT_INCLUDE SDL2/SDL2_gfxPrimitives_font.h REQUIRED)

find_package(PkgConfig REQUIRED)
if(WIN32)
  # SDL's own CMake package: its pkg-config file for Windows would rename
  # main() for SDL's replacement of it, which the program does not use.
  find_package(SDL2 CONFIG REQUIRED)
  set(TESSAL_SDL2_LIBRARY SDL2::SDL2-static)
else()
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
  set(TESSAL_SDL2_LIBRARY PkgConfig::SDL2)
  pkg_check_modules(X11 IMPORTED_TARGET GLOBAL x11)
endif()
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET GLOBAL libpng)
pkg_check_modules(GIF REQUIRED IMPORTED_TARGET GLOBAL libgif)
