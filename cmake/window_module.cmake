# Where the window module lies: next to the program in the build directory,
# and in LIBDIR[/multiarch]/tessalvorkantion once installed, found relative
# to the program (src/backends/window/module/ builds it).
set(window_module_dir ${CMAKE_INSTALL_LIBDIR}/tessalvorkantion)
# A package's private libraries belong in lib/<multiarch>/<package> on
# Debian; right under lib/, cpack would add ldconfig calls it does not need.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT CMAKE_INSTALL_LIBDIR MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
  set(window_module_dir ${CMAKE_INSTALL_LIBDIR}/${CMAKE_LIBRARY_ARCHITECTURE}/tessalvorkantion)
endif()
# Relative within any prefix, so that `cmake --install --prefix` keeps it.
file(RELATIVE_PATH window_module_from_program /prefix/${CMAKE_INSTALL_BINDIR}
  /prefix/${window_module_dir})
