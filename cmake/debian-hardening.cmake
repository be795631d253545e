# Debian builds its packages with hardening flags (stack protector,
# _FORTIFY_SOURCE, read-only relocations resolved at start, position-
# independent programs), and lintian flags a program built without them.
# Taken from dpkg-buildflags itself, with every hardening feature on, so that
# the programs get what the rest of Debian gets. The environment is left out
# (DEB_*FLAGS_APPEND, DEB_BUILD_OPTIONS, a user's buildflags.conf), so that
# the same source gives the same flags on any machine. The build type keeps
# choosing the optimisation and debug information.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  return()
endif()
find_program(ENV_PROGRAM env REQUIRED)

function(ostrovan_buildflags name out)
  execute_process(
    COMMAND ${ENV_PROGRAM} -i DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O)")
  # Without optimisation glibc's fortified functions only warn.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
  endif()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

ostrovan_buildflags(CPPFLAGS cpp_flags)
ostrovan_buildflags(CXXFLAGS cxx_flags)
ostrovan_buildflags(LDFLAGS ld_flags)
add_compile_options(${cpp_flags} ${cxx_flags})
add_link_options(${ld_flags})
