# The Windows programs, the README and the demo in one zip, made by
#   cmake --build --preset windows --target package
# Only the programs go in: tests and libraries stay out.
install(TARGETS Vorpane ZAMBRIL squish92 graphsheet RUNTIME DESTINATION .)
foreach(program sprite32 sprite16)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
  endif()
endforeach()
# The text files end their lines with CR LF, as Windows' own do: the README
# reads in any editor there, and cmd reads the batch files line by line.
# Copies made so at build time go in.
set(crlf_dir ${CMAKE_BINARY_DIR}/crlf)
set(crlf_files)
foreach(text README.md packaging/demo.bat examples/demo/DEMO.WLD examples/demo/build.bat)
  set(output ${crlf_dir}/${text})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/${text} -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/${text} ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake VERBATIM)
  list(APPEND crlf_files ${output})
endforeach()
add_custom_target(crlf_texts ALL DEPENDS ${crlf_files})
# At the top beside the programs, the README and the demo, which runs what
# scripts/demo runs on Linux from the unzipped folder.
install(FILES ${crlf_dir}/README.md ${crlf_dir}/packaging/demo.bat DESTINATION .)
# The examples' data and the demo's stand-in build command for cmd (the
# shell script beside it is for POSIX hosts).
install(FILES ${crlf_dir}/examples/demo/DEMO.WLD ${crlf_dir}/examples/demo/build.bat
              examples/demo/demo.d32 examples/demo/intro.dat examples/demo/title.9xz
        DESTINATION examples/demo)
install(FILES examples/level/LEVEL1.9XZ DESTINATION examples/level)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ostrovan-tools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

# The Windows Installer package beside the zip, made by msitools' wixl from
# the same files (less the demo's batch file, which works only where its
# folder may be written) with cmake/windows-msi.cmake:
#   cmake --build --preset windows --target msi
# build-windows/package/ostrovan-tools-VERSION-x64.msi
set(OSTROVAN_MSI ${CMAKE_BINARY_DIR}/package/ostrovan-tools-${PROJECT_VERSION}-x64.msi)
add_custom_target(msi
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DVERSION=${PROJECT_VERSION}
          -DOUTPUT=${OSTROVAN_MSI} -DWORK=${CMAKE_BINARY_DIR}/msi
          -P ${PROJECT_SOURCE_DIR}/cmake/windows-msi.cmake
  COMMAND ${CMAKE_COMMAND} -E echo ${OSTROVAN_MSI}
  VERBATIM)
add_dependencies(msi Vorpane ZAMBRIL squish92 graphsheet crlf_texts)
foreach(program sprite32 sprite16)
  if(TARGET ${program})
    add_dependencies(msi ${program})
  endif()
endforeach()
