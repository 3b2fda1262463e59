# The pictures read back from PNG and GIF files: for the tests, and for
# scripts/measure-performance, which times recordings with the GIF reader
# (bench/), also in a build without the tests.
include_guard(GLOBAL)
add_library(tessal_picture_readers STATIC ${CMAKE_CURRENT_LIST_DIR}/png_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gif_reader.cpp)
target_include_directories(tessal_picture_readers PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tessal_picture_readers PUBLIC tessal_output)
