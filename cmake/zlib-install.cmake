# Installs zlib's static library and its two headers, from a build that made
# only the static target: cmake -DSOURCE=DIR -DBINARY=DIR -DINSTALL=DIR -P zlib-install.cmake
# The library is named libz.a on POSIX-like hosts and libzlibstatic.a on
# Windows; it is installed as libz.a for both.
file(GLOB library ${BINARY}/libz.a ${BINARY}/libzlibstatic.a)
if(NOT library)
  message(FATAL_ERROR "zlib's static library is not in ${BINARY}")
endif()
file(MAKE_DIRECTORY ${INSTALL}/lib ${INSTALL}/include)
file(COPY_FILE ${library} ${INSTALL}/lib/libz.a)
file(COPY ${SOURCE}/zlib.h ${BINARY}/zconf.h DESTINATION ${INSTALL}/include)
