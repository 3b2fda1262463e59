# The teachers' guide as one HTML page, for the Debian package and the MSI:
# made at build time from docs/anleitung.md (cmake/guide_page.cmake), with
# the example key scripts that its commands use.
find_program(TESSAL_CMARK cmark-gfm REQUIRED)
set(TESSAL_GUIDE_PAGE ${CMAKE_BINARY_DIR}/anleitung.html)
file(GLOB guide_pictures ${CMAKE_SOURCE_DIR}/docs/anleitung/*.png ${CMAKE_SOURCE_DIR}/docs/anleitung/*.gif
     ${CMAKE_SOURCE_DIR}/docs/pictures/*.png)
add_custom_command(
  OUTPUT ${TESSAL_GUIDE_PAGE}
  COMMAND ${CMAKE_COMMAND} -DCMARK=${TESSAL_CMARK} -DGUIDE=${CMAKE_SOURCE_DIR}/docs/anleitung.md
          -DOUTPUT=${TESSAL_GUIDE_PAGE} -P ${CMAKE_SOURCE_DIR}/cmake/guide_page.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/anleitung.md ${CMAKE_SOURCE_DIR}/cmake/guide_page.cmake
          ${guide_pictures}
  COMMENT "Making the teachers' guide into one HTML page")
add_custom_target(guide_page ALL DEPENDS ${TESSAL_GUIDE_PAGE})
set(TESSAL_GUIDE_EXAMPLES docs/anleitung/haus.keys docs/anleitung/haus-halt.keys
    docs/anleitung/haus.record.keys docs/anleitung/haus.obj)
