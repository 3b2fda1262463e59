# Installation and the Debian package. `cmake --install` and `cpack -G DEB`
# share these rules: whatever the build installs (the program, and any module
# it loads at run time, each by its own install(TARGETS)) lands in the package.

set(TESSAL_APP_ID org.tessalvorkantion.Tessalvorkantion)
set(TESSAL_MAINTAINER
    "Seed 91a7f06b maintainers <maintainers@users.noreply.c-seed-91a7f06b.example>")

# The icon is drawn for each size on its own (src/icon/); the pictures in
# data/icons/ are what that drawing gives, checked by a test.
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES data/icons/${size}x${size}/tessalvorkantion.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES data/tessalvorkantion.desktop data/tessalvorkantion-keys.desktop
        data/tessalvorkantion-body.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/tessalvorkantion-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tessalvorkantion.xml)
install(FILES data/${TESSAL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants the manual page and the changelog compressed, without a time
# stamp in the gzip header, so that the same sources give the same package.
set(compressed_manual ${CMAKE_BINARY_DIR}/tessalvorkantion.1.gz)
set(compressed_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
# The manual page in German too, which man shows under a German locale.
set(compressed_german_manual ${CMAKE_BINARY_DIR}/de/tessalvorkantion.1.gz)
add_custom_command(
  OUTPUT ${compressed_german_manual}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/de
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/data/de/tessalvorkantion.1 > ${compressed_german_manual}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/de/tessalvorkantion.1
  COMMENT "Compressing the German manual page")
add_custom_command(
  OUTPUT ${compressed_manual}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/data/tessalvorkantion.1 > ${compressed_manual}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/tessalvorkantion.1
  COMMENT "Compressing the manual page")
add_custom_command(
  OUTPUT ${compressed_changelog}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/debian/changelog > ${compressed_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog
  COMMENT "Compressing the changelog")
add_custom_target(compressed_documents ALL DEPENDS ${compressed_manual} ${compressed_changelog}
  ${compressed_german_manual})
install(FILES ${compressed_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${compressed_german_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES packaging/debian/copyright ${compressed_changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The teachers' guide as one HTML page, its examples beside it, and a menu
# entry "Anleitung" that opens it wherever the install put it.
include(guide)
install(FILES ${TESSAL_GUIDE_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessalvorkantion)
install(FILES ${TESSAL_GUIDE_EXAMPLES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessalvorkantion/beispiele)
# The menu entry names the guide by its full path, which only the install
# knows: a package's prefix is /usr, `cmake --install --prefix` another.
install(CODE "
  set(prefix \${CMAKE_INSTALL_PREFIX})
  set(TESSAL_GUIDE_PATH \${prefix}/${CMAKE_INSTALL_DATADIR}/tessalvorkantion/anleitung.html)
  configure_file(${CMAKE_SOURCE_DIR}/data/tessalvorkantion-anleitung.desktop.in
    \$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/tessalvorkantion-anleitung.desktop
    @ONLY)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessalvorkantion)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TESSAL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "descriptive geometry: a wire-frame body in three views and in axonometry")
set(CPACK_PACKAGE_DESCRIPTION
    "A small teaching program for descriptive geometry with a German user\n\
interface. It shows a wire-frame body in the three assigned orthographic\n\
views of the classical drawing layout, then turns the same body in normal\n\
axonometry while the image angles of the x and y axes sweep through 60\n\
degrees. It also runs headless from a key script and writes PNG\n\
screenshots and animated GIFs, for worksheets and slides.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The guide's menu entry opens it with the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# Depends as dpkg-shlibdeps finds them, with renamed libraries under both names.
set(TESSAL_DEB_BINARIES $<TARGET_FILE:tessalvorkantion>)
if(TESSAL_WINDOW_MODULE)
  list(APPEND TESSAL_DEB_BINARIES $<TARGET_FILE:tessal_window_module>)
endif()
configure_file(cmake/deb_depends.cmake.in ${CMAKE_BINARY_DIR}/deb_depends.cmake.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/deb_depends.cmake
     INPUT ${CMAKE_BINARY_DIR}/deb_depends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/deb_depends.cmake)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
