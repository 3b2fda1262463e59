# The browser build (preset `web`, build-web/): the program as one web page,
# build-web/tessalvorkantion.html, with its script and the WebAssembly inlined,
# and the core's unit tests built for the web's C library and run under node.
# Emscripten's SDL port would be downloaded at build time, so the page's
# backend talks to the browser through emscripten's html5.h and a canvas.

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
# of Debian's libsdl2-gfx-dev; the rest of /usr/include is glibc's and must
# stay out of this build.
set(font_include ${CMAKE_BINARY_DIR}/font_include)
file(COPY /usr/include/SDL2/SDL2_gfxPrimitives_font.h DESTINATION ${font_include}/SDL2)
target_include_directories(tessal_program SYSTEM PRIVATE ${font_include})

add_library(tessal_web STATIC
  src/backends/web_backend.cpp
  src/backends/web_page_bodies.cpp
)
target_include_directories(tessal_web PUBLIC src)
target_link_libraries(tessal_web PUBLIC tessal_program)

add_executable(tessalvorkantion_script src/web_main.cpp)
target_link_libraries(tessalvorkantion_script PRIVATE tessal_web tessal_program)
target_link_options(tessalvorkantion_script PRIVATE ${TESSAL_WEB_LINK_OPTIONS})

# The page: the hand-written template with the program's script put in.
set(TESSAL_WEB_PAGE ${CMAKE_BINARY_DIR}/tessalvorkantion.html)
add_custom_command(
  OUTPUT ${TESSAL_WEB_PAGE}
  COMMAND ${CMAKE_COMMAND}
          -DTEMPLATE=${CMAKE_SOURCE_DIR}/src/backends/web_page.html
          -DSCRIPT=$<TARGET_FILE:tessalvorkantion_script>
          -DOUTPUT=${TESSAL_WEB_PAGE}
          -P ${CMAKE_SOURCE_DIR}/cmake/inline_page.cmake
  DEPENDS tessalvorkantion_script ${CMAKE_SOURCE_DIR}/src/backends/web_page.html
          ${CMAKE_SOURCE_DIR}/cmake/inline_page.cmake
  COMMENT "Putting the program into its one web page")
add_custom_target(web_page ALL DEPENDS ${TESSAL_WEB_PAGE})

if(TESSAL_BUILD_TESTS)
  # Debian's libgtest-dev ships GoogleTest's source; built here for wasm.
  # It is not this project's code, so the project's strict warnings stay off.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(library gtest gtest_main)
    set_property(TARGET ${library} PROPERTY COMPILE_OPTIONS -w)
  endforeach()

  # The tests read their fixtures straight from the source tree and report
  # through the exit status, as native tests do.
  set(TESSAL_NODE_TEST_LINK_OPTIONS
    -sENVIRONMENT=node
    -sNODERAWFS
    -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1
  )
  enable_testing()
  add_subdirectory(tests)
endif()
