# Debian's zlib source leaves out win32/, yet zlib's CMake build names the
# Windows resource file win32/zlib1.rc for every shared library. The browser
# build makes no shared library and no resource; an empty stand-in lets
# zlib's build configure. Included by zlib's build after its project().
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/win32/zlib1.rc)
  file(WRITE ${CMAKE_SOURCE_DIR}/win32/zlib1.rc "")
endif()
