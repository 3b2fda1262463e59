# The browser build (preset `web`, build-web/): the program as one web page,
# build-web/tessalvorkantion.html, with its script and the WebAssembly inlined,
# and the program's unit tests built for the web's C library and run under
# node (cmake/web_tests.cmake). Emscripten's SDL port would be downloaded at
# build time, so the page's backend talks to the browser through
# emscripten's html5.h and a canvas.

# ASYNCIFY lets every wait for a key or a frame's time return to the browser
# and resume where it left off. Its stack holds the program's call chain
# while it sleeps; the deepest, a line entry in the body dialog, needs a few
# kilobytes.
set(TESSAL_WEB_LINK_OPTIONS
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web
  -sSINGLE_FILE
  -sEXIT_RUNTIME=0
  -sINITIAL_MEMORY=4MB
  -sTOTAL_STACK=1MB
  -sALLOW_MEMORY_GROWTH=0
)

# The text grid's glyphs are SDL2_gfx's 8 x 8 font, plain data in one header
# of Debian's libsdl2-gfx-dev, found where the build machine's pkg-config
# says its headers are (not the web's). Only that header is copied into the
# build: the rest of the machine's headers are glibc's and must stay out of
# this build.
find_program(TESSAL_BUILD_MACHINE_PKG_CONFIG pkg-config REQUIRED NO_CMAKE_FIND_ROOT_PATH)
execute_process(COMMAND ${TESSAL_BUILD_MACHINE_PKG_CONFIG} --variable=includedir SDL2_gfx
  OUTPUT_VARIABLE font_package_include OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(TESSAL_FONT_HEADER SDL2/SDL2_gfxPrimitives_font.h HINTS ${font_package_include}
  REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(TESSAL_FONT_INCLUDE ${CMAKE_BINARY_DIR}/font_include)
file(COPY ${TESSAL_FONT_HEADER} DESTINATION ${TESSAL_FONT_INCLUDE}/SDL2)

# tessal_web_page(SCRIPT_TARGET TEMPLATE): the page, the hand-written
# template with the program's script put in.
function(tessal_web_page script template)
  target_link_options(${script} PRIVATE ${TESSAL_WEB_LINK_OPTIONS})
  set(page ${CMAKE_BINARY_DIR}/tessalvorkantion.html)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND}
            -DTEMPLATE=${template}
            -DSCRIPT=$<TARGET_FILE:${script}>
            -DOUTPUT=${page}
            -P ${CMAKE_SOURCE_DIR}/cmake/inline_page.cmake
    DEPENDS ${script} ${template} ${CMAKE_SOURCE_DIR}/cmake/inline_page.cmake
    COMMENT "Putting the program into its one web page")
  add_custom_target(web_page ALL DEPENDS ${page})
endfunction()
