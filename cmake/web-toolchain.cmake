# Cross-building the sprite editor's page with emscripten: the one named by
# the EMSCRIPTEN environment variable (its folder), or else the one whose
# em-config is on PATH (Debian's emscripten package).
if(DEFINED ENV{EMSCRIPTEN})
  set(OSTROVAN_EMSCRIPTEN_ROOT $ENV{EMSCRIPTEN} CACHE PATH "emscripten's folder")
endif()
if(NOT OSTROVAN_EMSCRIPTEN_ROOT)
  find_program(OSTROVAN_EM_CONFIG em-config)
  if(OSTROVAN_EM_CONFIG)
    execute_process(COMMAND ${OSTROVAN_EM_CONFIG} EMSCRIPTEN_ROOT
      OUTPUT_VARIABLE _ostrovan_root OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _ostrovan_status)
    if(_ostrovan_status EQUAL 0 AND _ostrovan_root)
      set(OSTROVAN_EMSCRIPTEN_ROOT ${_ostrovan_root} CACHE PATH "emscripten's folder")
    endif()
  endif()
endif()
set(_ostrovan_platform ${OSTROVAN_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${_ostrovan_platform})
  message(FATAL_ERROR "emscripten is not found: install Debian's emscripten package "
    "(scripts/install-deps web), or name emscripten's folder in the EMSCRIPTEN environment variable")
endif()
include(${_ostrovan_platform})
# The page's tests and emscripten's own node tools run in node; this
# emscripten's loader breaks under node's built-in fetch, and Debian's keeps
# its node modules (acorn) in Debian's node folder.
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "" FORCE)
set(_ostrovan_node_path)
if(EXISTS /usr/share/nodejs)
  set(_ostrovan_node_path NODE_PATH=/usr/share/nodejs)
endif()
foreach(lang C CXX)
  set(CMAKE_${lang}_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${_ostrovan_node_path} NODE_OPTIONS=--no-experimental-fetch)
endforeach()
