# What the scripts that turn a picture drawn as text into a file share:
# reading the picture, and writing the file's bytes.

# text_picture_rows(VAR INPUT SIZE): the rows of the picture in INPUT, which
# must be SIZE lines of SIZE characters, '#' a pixel that is on and '.' one
# that is off; stops with the line at fault otherwise.
function(text_picture_rows var input size)
  if(NOT size MATCHES "^(32|16)$")
    message(FATAL_ERROR "SIZE must be 32 or 16, not '${size}'")
  endif()
  file(STRINGS "${input}" rows)
  list(LENGTH rows count)
  if(NOT count EQUAL size)
    message(FATAL_ERROR "${input}: ${count} lines, not ${size}")
  endif()
  set(line 0)
  foreach(row IN LISTS rows)
    math(EXPR line "${line} + 1")
    if(NOT row MATCHES "^[#.]+$")
      message(FATAL_ERROR "${input}:${line}: only '#' and '.' may draw the picture")
    endif()
    string(LENGTH "${row}" width)
    if(NOT width EQUAL size)
      message(FATAL_ERROR "${input}:${line}: ${width} characters, not ${size}")
    endif()
  endforeach()
  set(${var} "${rows}" PARENT_SCOPE)
endfunction()

# write_base16(OUTPUT HEX WHAT): writes the bytes HEX spells (two upper-case
# digits a byte) as the file OUTPUT. CMake strings cannot hold a zero byte,
# so coreutils' basenc decodes them; WHAT names the bytes when it cannot.
function(write_base16 output hex what)
  file(WRITE "${output}.hex" "${hex}")
  execute_process(COMMAND basenc --base16 --decode "${output}.hex"
                  OUTPUT_FILE "${output}" RESULT_VARIABLE failed)
  file(REMOVE "${output}.hex")
  if(failed)
    file(REMOVE "${output}")
    message(FATAL_ERROR "basenc could not decode ${what}")
  endif()
endfunction()
