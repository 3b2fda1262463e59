# The program's messages in German: po/de.po, kept by translators with
# gettext's tools, becomes the .mo catalog with msgfmt (Debian's gettext).
# Linux installs it where gettext's catalogs go; Windows and the web page,
# whose program is one file, have it compiled in (cmake/embed_catalog.cmake).
find_program(TESSAL_MSGFMT msgfmt REQUIRED)
set(TESSAL_GERMAN_CATALOG ${CMAKE_BINARY_DIR}/locale/de/LC_MESSAGES/tessalvorkantion.mo)
add_custom_command(
  OUTPUT ${TESSAL_GERMAN_CATALOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/de/LC_MESSAGES
  COMMAND ${TESSAL_MSGFMT} --check -o ${TESSAL_GERMAN_CATALOG} ${CMAKE_SOURCE_DIR}/po/de.po
  DEPENDS ${CMAKE_SOURCE_DIR}/po/de.po
  COMMENT "Making the German message catalog")
add_custom_target(message_catalogs ALL DEPENDS ${TESSAL_GERMAN_CATALOG})

set(TESSAL_EMBEDDED_CATALOG ${CMAKE_BINARY_DIR}/embedded_catalog.cpp)
add_custom_command(
  OUTPUT ${TESSAL_EMBEDDED_CATALOG}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${TESSAL_GERMAN_CATALOG} -DOUTPUT=${TESSAL_EMBEDDED_CATALOG}
          -P ${CMAKE_SOURCE_DIR}/cmake/embed_catalog.cmake
  DEPENDS ${TESSAL_GERMAN_CATALOG} ${CMAKE_SOURCE_DIR}/cmake/embed_catalog.cmake
  COMMENT "Compiling the German message catalog in")
# The folders that compile it in depend on this target: a custom command's
# output is made only for targets of its own directory.
add_custom_target(embedded_message_catalog DEPENDS ${TESSAL_EMBEDDED_CATALOG})

# po/tessalvorkantion.pot anew from the sources, and po/de.po merged with it:
# `cmake --build --preset release --target update-po`.
find_program(TESSAL_XGETTEXT xgettext)
find_program(TESSAL_MSGMERGE msgmerge)
file(GLOB_RECURSE TESSAL_MESSAGE_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/src/*.cpp)
set(TESSAL_XGETTEXT_OPTIONS --language=C++ --keyword=tr --from-code=UTF-8 --no-wrap
  --package-name=tessalvorkantion --package-version=${PROJECT_VERSION} --sort-by-file)
if(TESSAL_XGETTEXT AND TESSAL_MSGMERGE)
  add_custom_target(update-po
    COMMAND ${TESSAL_XGETTEXT} ${TESSAL_XGETTEXT_OPTIONS} -o po/tessalvorkantion.pot
            ${TESSAL_MESSAGE_SOURCES}
    COMMAND ${TESSAL_MSGMERGE} --quiet --update --backup=none --no-wrap po/de.po
            po/tessalvorkantion.pot
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Gathering the messages into po/")
endif()
