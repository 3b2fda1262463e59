# Builds the program for the browser with Debian's emscripten package.
# Debian's emcc runs its JavaScript tools with the node modules in
# /usr/share/nodejs, which only Debian's own node finds by itself; a node from
# elsewhere needs NODE_PATH, at configure time and on every compile and link.
set(TESSAL_EMSCRIPTEN_NODE_PATH /usr/share/nodejs)
set(ENV{NODE_PATH} ${TESSAL_EMSCRIPTEN_NODE_PATH})
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=${TESSAL_EMSCRIPTEN_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${TESSAL_EMSCRIPTEN_NODE_PATH})
# The unit tests run under node. Node 18 and later would fetch the .wasm
# file beside a test with the web's fetch, which cannot read a file path.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
# The program ends its runs by exceptions (a stop, an error); emscripten
# leaves them out unless asked.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)
