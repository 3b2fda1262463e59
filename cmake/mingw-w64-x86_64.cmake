# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix
# thread model, whose C++ runtime has std::thread and friends). Used for the
# program and for the third-party libraries scripts/build-windows-deps builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_AR ${mingw_triple}-gcc-ar-posix)
set(CMAKE_RANLIB ${mingw_triple}-gcc-ranlib-posix)

# Every program carries the C and C++ runtimes inside: one file that runs
# anywhere, with no DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Without a prefix given, the libraries come from scripts/build-windows-deps,
# which builds them once and after that only names its cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSAL_WINDOWS_DEPS)
if(NOT TESSAL_WINDOWS_DEPS)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-windows-deps
    OUTPUT_VARIABLE TESSAL_WINDOWS_DEPS OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE deps_result)
  if(NOT deps_result EQUAL 0)
    message(FATAL_ERROR "scripts/build-windows-deps failed")
  endif()
  set(TESSAL_WINDOWS_DEPS ${TESSAL_WINDOWS_DEPS} CACHE PATH "The libraries built for Windows")
endif()

# Libraries and headers come from mingw's own tree and from that prefix;
# build tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} ${TESSAL_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the .pc files of that prefix, and hands out the full
# list of libraries a static link needs.
set(ENV{PKG_CONFIG_LIBDIR} ${TESSAL_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_ARGN --static)
