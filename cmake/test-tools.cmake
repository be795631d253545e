# The outside programs the tests drive. A test whose program is missing is
# still listed: it runs as a stand-in that says which Debian package to
# install, and ctest counts it as skipped in its summary, so that a machine
# without the program shows fewer tests run, never quietly fewer tests.
# scripts/install-deps test (windows, web) installs them all.

# ostrovan_find_tools(VAR PROGRAM PACKAGE [PROGRAM PACKAGE...]): VAR is empty
# when every PROGRAM is on this machine, else it names what is missing.
function(ostrovan_find_tools var)
  set(missing)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args tool package)
    string(MAKE_C_IDENTIFIER "OSTROVAN_TOOL_${tool}" cache)
    find_program(${cache} ${tool})
    if(NOT ${cache})
      list(APPEND missing "${tool} (Debian package ${package})")
    endif()
  endwhile()
  if(missing)
    list(REMOVE_DUPLICATES missing)
    string(JOIN ", " missing ${missing})
    set(${var} "not installed: ${missing}" PARENT_SCOPE)
  else()
    set(${var} "" PARENT_SCOPE)
  endif()
endfunction()

# ostrovan_skipped_test(NAME WHY LABELS...): a test that only says WHY it
# cannot run, counted as skipped.
function(ostrovan_skipped_test name why)
  add_test(NAME ${name} COMMAND bash -c "echo \"skipped: $1\"; exit 77" skip "${why}")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS "${ARGN}")
  message(STATUS "${name} will be skipped: ${why}")
endfunction()

# ostrovan_tool_test(NAME MISSING WHY LABELS label... COMMAND ...): the test,
# or its skipped stand-in when WHY (from ostrovan_find_tools) is not empty.
function(ostrovan_tool_test name)
  cmake_parse_arguments(T "" "MISSING" "LABELS;COMMAND" ${ARGN})
  if(T_MISSING)
    ostrovan_skipped_test(${name} "${T_MISSING}" ${T_LABELS})
    return()
  endif()
  add_test(NAME ${name} COMMAND ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
endfunction()
