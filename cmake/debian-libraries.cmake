# The libraries Debian packages for its own hosts only (SDL2, zlib, libpng)
# are built for the Windows and the browser builds by the build itself, from
# Debian's source packages of this machine's release: each is a step of
# `cmake --build` (ExternalProject), made in parallel with the rest, and
# configuring stays quick. A finished library is kept in the build tree with
# its stamps; a later build does nothing for it and needs no network.
#
# Each library gets a folder and a target named for what it is and whom it is
# for (sdl2-windows, zlib-browser, libpng-node, ...) and an imported target the project
# links: SDL2::SDL2-static, ZLIB::ZLIB and PNG::PNG.
include(ExternalProject)

if(WIN32)
  set(library_host windows)
  set(library_for Windows)
elseif(OSTROVAN_FOR_NODE)
  set(library_host node)
  set(library_for node)
else()
  set(library_host browser)
  set(library_for "the browser")
endif()

# The versions of bookworm's source packages: another one in the archive is
# built too, and said.
set(OSTROVAN_SDL2_VERSION 2.26.5+dfsg-1)
set(OSTROVAN_ZLIB_VERSION 1:1.2.13.dfsg-1)
set(OSTROVAN_LIBPNG_VERSION 1.6.39-2+deb12u5)

# With Makefiles a library's build joins the build's own job server (make -j2
# runs two jobs in all, the library's among them); other generators build it
# through cmake --build.
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(library_make $(MAKE))
else()
  set(library_make ${CMAKE_COMMAND} --build <BINARY_DIR>)
endif()

# ostrovan_debian_library(NAME SOURCE_PACKAGE VERSION [ExternalProject options...])
# builds SOURCE_PACKAGE into NAME-HOST/install, with the build's toolchain.
function(ostrovan_debian_library name package version)
  set(dir ${CMAKE_BINARY_DIR}/${name}-${library_host})
  ExternalProject_Add(${name}-${library_host}
    PREFIX ${dir}
    SOURCE_DIR ${dir}/source
    BINARY_DIR ${dir}/obj
    INSTALL_DIR ${dir}/install
    STAMP_DIR ${dir}/stamp
    TMP_DIR ${dir}/tmp
    DOWNLOAD_DIR ${dir}/download
    DOWNLOAD_COMMAND ${PROJECT_SOURCE_DIR}/scripts/debian-source ${package} ${version}
                     <SOURCE_DIR> <DOWNLOAD_DIR> ${library_for}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
    # Its own output goes to logs in the stamp folder, shown when a step fails.
    LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON
    ${ARGN})
  # The headers' folders must be there when the project is generated, before
  # the library is built.
  file(MAKE_DIRECTORY ${dir}/install/include)
  set(library_dir ${dir}/install PARENT_SCOPE)
endfunction()

# zlib: its static library alone. Its CMake build makes the shared one from
# the same objects and writes libz.a from two targets at once on some hosts,
# so only the static target is built and its files copied by hand.
ostrovan_debian_library(zlib zlib ${OSTROVAN_ZLIB_VERSION}
  CMAKE_ARGS -DCMAKE_PROJECT_INCLUDE=${PROJECT_SOURCE_DIR}/cmake/zlib-resource-stand-in.cmake
  BUILD_COMMAND ${library_make} zlibstatic
  INSTALL_COMMAND ${CMAKE_COMMAND} -DSOURCE=<SOURCE_DIR> -DBINARY=<BINARY_DIR> -DINSTALL=<INSTALL_DIR>
                  -P ${PROJECT_SOURCE_DIR}/cmake/zlib-install.cmake
  BUILD_BYPRODUCTS <INSTALL_DIR>/lib/libz.a)
set(zlib_dir ${library_dir})
add_library(ZLIB::ZLIB STATIC IMPORTED GLOBAL)
set_target_properties(ZLIB::ZLIB PROPERTIES
  IMPORTED_LOCATION ${zlib_dir}/lib/libz.a
  INTERFACE_INCLUDE_DIRECTORIES ${zlib_dir}/include)
add_dependencies(ZLIB::ZLIB zlib-${library_host})

# libpng: static, without its programs and tests, on the zlib above; without
# its SIMD code, which the browser has not and graphsheet's small sheets do
# not need.
ostrovan_debian_library(libpng libpng1.6 ${OSTROVAN_LIBPNG_VERSION}
  CMAKE_ARGS -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF
             -DPNG_HARDWARE_OPTIMIZATIONS=OFF
             -DZLIB_INCLUDE_DIR=${zlib_dir}/include -DZLIB_LIBRARY=${zlib_dir}/lib/libz.a
  DEPENDS zlib-${library_host}
  BUILD_BYPRODUCTS <INSTALL_DIR>/lib/libpng16.a)
add_library(PNG::PNG STATIC IMPORTED GLOBAL)
set_target_properties(PNG::PNG PROPERTIES
  IMPORTED_LOCATION ${library_dir}/lib/libpng16.a
  INTERFACE_INCLUDE_DIRECTORIES ${library_dir}/include
  INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
add_dependencies(PNG::PNG libpng-${library_host})

# SDL2: only what the editor uses, video and events. Audio, joysticks and the
# like would cost build time and bring nothing. For the browser, SDL's own
# configure run is skipped (cmake/sdl2-browser says why).
if(OSTROVAN_WINDOW)
  if(WIN32)
    set(sdl2_configure
      CMAKE_ARGS -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
                 -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF
                 -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF
                 -DSDL_MISC=OFF -DSDL_VULKAN=OFF -DSDL_OFFSCREEN=OFF -DSDL_CCACHE=OFF)
  else()
    set(sdl2_configure
      CONFIGURE_COMMAND ${CMAKE_COMMAND} -G ${CMAKE_GENERATOR}
        -S ${PROJECT_SOURCE_DIR}/cmake/sdl2-browser -B <BINARY_DIR>
        -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR> -DSDL2_SOURCE=<SOURCE_DIR>)
  endif()
  ostrovan_debian_library(sdl2 libsdl2 ${OSTROVAN_SDL2_VERSION} ${sdl2_configure}
    BUILD_BYPRODUCTS <INSTALL_DIR>/lib/libSDL2.a)
  file(MAKE_DIRECTORY ${library_dir}/include/SDL2)
  add_library(SDL2::SDL2-static STATIC IMPORTED GLOBAL)
  set_target_properties(SDL2::SDL2-static PROPERTIES
    IMPORTED_LOCATION ${library_dir}/lib/libSDL2.a
    INTERFACE_INCLUDE_DIRECTORIES "${library_dir}/include;${library_dir}/include/SDL2")
  # What SDL2's own CMake package names for a static link on Windows.
  if(WIN32)
    set_target_properties(SDL2::SDL2-static PROPERTIES INTERFACE_LINK_LIBRARIES
      "user32;gdi32;winmm;imm32;ole32;oleaut32;version;uuid;advapi32;setupapi;shell32;dinput8")
  endif()
  add_dependencies(SDL2::SDL2-static sdl2-${library_host})
endif()
