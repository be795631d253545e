# How every program is linked for node: on node's own file system (NODERAWFS,
# so the program sees the real files and the folder it is started in), its
# memory growing as a level or a world needs, its exit status passed on to
# node, node/pre.js giving it the launcher's arguments, environment and break
# (node/run-program.js runs it in a worker thread), and node/host_library.js
# what the node host's files (common/*_node.cc) ask of node.
set(OSTROVAN_NODE_DIR ${CMAKE_CURRENT_LIST_DIR})
add_link_options(
  -O2 -fexceptions
  -sENVIRONMENT=node -sNODERAWFS=1
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -sNODEJS_CATCH_EXIT=0 -sNODEJS_CATCH_REJECTION=0
  "SHELL:--pre-js ${OSTROVAN_NODE_DIR}/pre.js"
  "SHELL:--js-library ${OSTROVAN_NODE_DIR}/host_library.js")
