# Cross-building the sprite editor's page with Debian's emscripten. Its node
# tools look for their modules (acorn) where Debian keeps them, and this
# emscripten's loader breaks under node's built-in fetch.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "" FORCE)
foreach(lang C CXX)
  set(CMAKE_${lang}_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
      NODE_OPTIONS=--no-experimental-fetch)
endforeach()
