# Turns the narrow glyphs of the first 256 code points of a Unifont .hex file
# into the C++ font table. Run as: cmake -DHEX=unifont.hex -DOUT=font.cc -P make_font.cmake
#
# A .hex line is "CODE:BITMAP" with the bitmap in hex, one byte per row; a
# narrow (8x16) glyph has 32 hex digits, a wide one 64 and is left out.
if(NOT HEX OR NOT OUT)
  message(FATAL_ERROR "make_font.cmake needs -DHEX=... and -DOUT=...")
endif()

file(STRINGS "${HEX}" lines REGEX "^00[0-9A-Fa-f][0-9A-Fa-f]:[0-9A-Fa-f]+$")

foreach(code RANGE 255)
  set(glyph_${code} "")
endforeach()

set(count 0)
foreach(line IN LISTS lines)
  string(SUBSTRING "${line}" 0 4 code_hex)
  string(SUBSTRING "${line}" 5 -1 bitmap)
  string(LENGTH "${bitmap}" bitmap_length)
  if(NOT bitmap_length EQUAL 32)
    continue()
  endif()
  math(EXPR code "0x${code_hex}")
  string(REGEX REPLACE "([0-9A-Fa-f][0-9A-Fa-f])" "0x\\1," rows "${bitmap}")
  set(glyph_${code} "${rows}")
  math(EXPR count "${count} + 1")
endforeach()

# Printable ASCII must all be there, or the text screen would lose letters.
foreach(code RANGE 32 126)
  if(glyph_${code} STREQUAL "")
    message(FATAL_ERROR "${HEX} has no 8x16 glyph for character code ${code}")
  endif()
endforeach()

set(body "")
foreach(code RANGE 255)
  if(glyph_${code} STREQUAL "")
    string(APPEND body "    {},\n")
  else()
    string(APPEND body "    {{${glyph_${code}}}},\n")
  endif()
endforeach()

set(text "// Made by make_font.cmake from GNU Unifont. Not to be edited.\n")
string(APPEND text "#include \"pc/window/font.h\"\n\n")
string(APPEND text "namespace ostrovan::pc::window {\n\n")
string(APPEND text "const FontTable Font8x16 = {{\n${body}}};\n\n")
string(APPEND text "}  // namespace ostrovan::pc::window\n")
file(WRITE "${OUT}.tmp" "${text}")
file(RENAME "${OUT}.tmp" "${OUT}")
