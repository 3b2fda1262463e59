# The Windows program and its installer, for the cross build
# (cmake/mingw-w64-x86_64.cmake): a GUI program linked statically, with its
# icon, version information and manifest, and an MSI made with wixl.
enable_language(RC)

# The icon as drawn for each size (data/icons/), all sizes in one .ico.
set(icon_pictures)
foreach(size IN ITEMS 16 32 48 64 128 256)
  list(APPEND icon_pictures ${CMAKE_SOURCE_DIR}/data/icons/${size}x${size}/tessalvorkantion.png)
endforeach()

set(windows_icon ${CMAKE_BINARY_DIR}/tessalvorkantion.ico)
add_custom_command(
  OUTPUT ${windows_icon}
  COMMAND convert ${icon_pictures} ${windows_icon}
  DEPENDS ${icon_pictures}
  COMMENT "Putting the icon's pictures into one Windows icon")
# The program is made in src/, where a command of this folder is not seen:
# a target of its own makes the icon first.
add_custom_target(tessal_windows_icon DEPENDS ${windows_icon})
add_dependencies(tessalvorkantion tessal_windows_icon)

set(TESSAL_WINDOWS_ICON ${windows_icon})
set(TESSAL_WINDOWS_MANIFEST ${CMAKE_BINARY_DIR}/tessalvorkantion.manifest)
configure_file(data/windows/tessalvorkantion.manifest ${TESSAL_WINDOWS_MANIFEST} @ONLY)
configure_file(data/windows/tessalvorkantion.rc.in ${CMAKE_BINARY_DIR}/tessalvorkantion.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/tessalvorkantion.rc PROPERTIES
  OBJECT_DEPENDS "${windows_icon};${TESSAL_WINDOWS_MANIFEST}")
target_sources(tessalvorkantion PRIVATE ${CMAKE_BINARY_DIR}/tessalvorkantion.rc)
# The program's target lies in src/: a custom command's output is made only
# for targets of its own folder, so the icon comes through a target.
add_custom_target(windows_icon DEPENDS ${windows_icon})
add_dependencies(tessalvorkantion windows_icon)

# No console window of its own (the toolchain links the runtimes statically),
# and no symbols: what is installed is the program alone.
set_target_properties(tessalvorkantion PROPERTIES WIN32_EXECUTABLE TRUE)
target_link_options(tessalvorkantion PRIVATE -s)

# The installer. Its UpgradeCode (in the .wxs) stays the same for every
# version, so a newer MSI replaces an older one.
set(TESSAL_MSI_VERSION ${PROJECT_VERSION} CACHE STRING "The version the MSI installs as")
set(msi_file ${CMAKE_BINARY_DIR}/tessalvorkantion-${TESSAL_MSI_VERSION}-x64.msi)
set(msi_sources ${CMAKE_SOURCE_DIR}/data/windows/tessalvorkantion.wxs
  ${CMAKE_SOURCE_DIR}/data/windows/make-msi)
# wixl takes files by names relative to the build folder; Windows users open
# .txt files, so the licences get that ending there.
configure_file(LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt COPYONLY)
configure_file(data/third-party-licences.txt ${CMAKE_BINARY_DIR}/third-party-licences.txt COPYONLY)
# The guide and its examples, where the MSI takes them from.
include(guide)
foreach(example IN LISTS TESSAL_GUIDE_EXAMPLES)
  get_filename_component(name ${example} NAME)
  configure_file(${example} ${CMAKE_BINARY_DIR}/beispiele/${name} COPYONLY)
endforeach()
add_custom_command(
  OUTPUT ${msi_file}
  COMMAND ${CMAKE_SOURCE_DIR}/data/windows/make-msi ${TESSAL_MSI_VERSION} ${msi_file}
  DEPENDS tessalvorkantion ${windows_icon} ${msi_sources} ${TESSAL_GUIDE_PAGE}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the MSI installer")
add_custom_target(msi ALL DEPENDS ${msi_file})

# Test executables built for Windows run under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/windows/wine_run.sh)
