# The Windows programs and the README in one zip, made by
#   cmake --build --preset windows --target package
# Only the programs go in: tests and libraries stay out.
install(TARGETS Vorpane ZAMBRIL squish92 RUNTIME DESTINATION .)
foreach(program sprite32 sprite16)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
  endif()
endforeach()
install(FILES README.md DESTINATION .)
install(DIRECTORY examples/ DESTINATION examples)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ostrovan-tools)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
