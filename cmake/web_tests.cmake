# The unit tests in the browser build, under node. Debian's libgtest-dev
# ships GoogleTest's source (TESSAL_GOOGLETEST_SOURCE), built here for wasm.
# It is not this project's code, so the project's strict warnings stay off.
find_path(TESSAL_GOOGLETEST_SOURCE googletest/CMakeLists.txt PATHS /usr/src
  PATH_SUFFIXES googletest REQUIRED NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${TESSAL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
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
