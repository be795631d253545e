# Which of the project's tests run against the node build's programs: the
# test programs that start the built programs (end to end), built natively
# in the node build's test tree, and what stays out, with the reason.
set(OSTROVAN_NODE_TEST_PROGRAMS
  programs_test vorpane_test vorpane_tools_test tools_test graphsheet_test graphsheet_magick_test
  level_test sprite32_run_test sprite16_run_test pc_run_test)
set(OSTROVAN_NODE_LEFT_OUT
  "common, graph and the editor's unit tests: they start no program, and the default build runs them"
  "window: the SDL2 window, which the node build has not (its editors run on the script backend)"
  "readme: the README's blocks open the editor's window"
  "install, scripts: the Debian package and the build's own scripts, not programs")
# Single cases that cannot apply: names that are no UTF-8 (Latin-1 bytes).
# The WebAssembly's C library hands every file name to node as text, decoded
# as UTF-8, so such a name reaches the disk as another one. UTF-8 names, and
# every other byte of a name, work as natively.
set(OSTROVAN_NODE_TEST_FILTER
  "-VorpaneTest.TakesNamesWithBlanksAndOtherBytesAsTheyStand:EditorDialog.NamesWithBlanksAndNonAsciiBytesLoadAndSave")
list(APPEND OSTROVAN_NODE_LEFT_OUT
  "VorpaneTest.TakesNamesWithBlanksAndOtherBytesAsTheyStand and EditorDialog.NamesWithBlanksAndNonAsciiBytesLoadAndSave: file names that are no UTF-8 (Latin-1 bytes), which the WebAssembly's C library hands to node as text")
