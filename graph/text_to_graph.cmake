# Turns a picture drawn as text into a graph file of one graph, as the sprite
# editor of that size saves it: SIZE lines of SIZE characters, '#' a pixel
# that is on and '.' one that is off.
#   cmake -DINPUT=pic.txt -DOUTPUT=pic.d32 -DSIZE=32 -P text_to_graph.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/text_picture.cmake)
text_picture_rows(rows "${INPUT}" "${SIZE}")

set(hex "")
if(SIZE EQUAL 32)
  # sprite32's file begins with a header of zero bytes, as long as the
  # layout beside this file says.
  file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/layout.h" header
       REGEX "^inline constexpr int Header32Length = [0-9]+;$")
  if(NOT header MATCHES "= ([0-9]+)")
    message(FATAL_ERROR "layout.h no longer gives Header32Length as a plain number")
  endif()
  string(REPEAT "00" ${CMAKE_MATCH_1} hex)
endif()
foreach(row IN LISTS rows)
  string(LENGTH "${row}" width)
  # Eight pixels a byte, the leftmost in bit 7.
  foreach(start RANGE 0 ${width} 8)
    if(start EQUAL width)
      break()
    endif()
    string(SUBSTRING "${row}" ${start} 8 pixels)
    set(byte 0)
    foreach(bit RANGE 0 7)
      string(SUBSTRING "${pixels}" ${bit} 1 pixel)
      math(EXPR byte "${byte} * 2")
      if(pixel STREQUAL "#")
        math(EXPR byte "${byte} + 1")
      endif()
    endforeach()
    math(EXPR byte "${byte} + 256" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${byte}" 3 2 digits)
    string(TOUPPER "${digits}" digits)
    string(APPEND hex "${digits}")
  endforeach()
endforeach()

write_base16("${OUTPUT}" "${hex}" "the picture's bytes")
