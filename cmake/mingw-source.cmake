# Libraries Debian packages for its own hosts only (SDL2, libpng) are built
# for the Windows and the browser builds from Debian's source packages, once, into the build
# tree; later configures find them there and do nothing.
#   ostrovan_mingw_source(SOURCE_PACKAGE DIR BUILT [CMAKE_OPTION...])
# builds SOURCE_PACKAGE into DIR/install unless DIR/install/BUILT is there.
function(ostrovan_mingw_source package dir built)
  if(NOT OSTROVAN_SOURCE_TARGET)
    set(OSTROVAN_SOURCE_TARGET Windows)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_TARGET=${OSTROVAN_SOURCE_TARGET}
            ${PROJECT_SOURCE_DIR}/scripts/build-mingw-source ${package} ${dir} ${CMAKE_TOOLCHAIN_FILE}
            ${built} ${ARGN}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${package} for ${OSTROVAN_SOURCE_TARGET} could not be built")
  endif()
endfunction()
