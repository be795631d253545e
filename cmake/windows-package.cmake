# The Windows programs and the README in one zip, made by
#   cmake --build --preset windows --target package
# Only the programs go in: tests and libraries stay out.
install(TARGETS Vorpane ZAMBRIL squish92 graphsheet RUNTIME DESTINATION .)
foreach(program sprite32 sprite16)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
  endif()
endforeach()
install(FILES README.md DESTINATION .)
# The examples' data; their stand-in build command is a shell script, which
# Windows cannot run.
install(FILES examples/demo/DEMO.WLD examples/demo/demo.d32 examples/demo/intro.dat
              examples/demo/title.9xz DESTINATION examples/demo)
install(FILES examples/level/LEVEL1.9XZ DESTINATION examples/level)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ostrovan-tools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
