# Writes one build of the page into its folder: the page's script and each
# editor's files under names that carry their contents' hash, index.html
# naming them and the build's version, and the service worker listing every
# file of the page with its hash. Any change to any file of the page makes
# another version; a build that changes none makes the same one.
#   cmake -DSTAGE=stage -DDIR=page -DSOURCE=web -DPLAIN="a;b" -P make_page.cmake
# STAGE holds page.js, sprite32.js/.wasm and sprite16.js/.wasm as built;
# PLAIN names the files already in DIR that keep their names.
set(stamped page.js sprite32.js sprite32.wasm sprite16.js sprite16.wasm)
set(hashes "")
foreach(file IN LISTS stamped)
  file(SHA256 "${STAGE}/${file}" hash)
  string(SUBSTRING "${hash}" 0 12 short)
  string(REGEX REPLACE "^([^.]*)\\.(.*)$" "\\1.${short}.\\2" name "${file}")
  string(REGEX REPLACE "^([^.]*)\\.(.*)$" "\\1.*.\\2" pattern "${file}")
  # A file of an earlier build goes: the folder is one build.
  file(GLOB old "${DIR}/${pattern}" "${DIR}/${file}")
  foreach(o IN LISTS old)
    get_filename_component(o_name "${o}" NAME)
    if(NOT o_name STREQUAL name)
      file(REMOVE "${o}")
    endif()
  endforeach()
  if(NOT EXISTS "${DIR}/${name}")
    file(COPY_FILE "${STAGE}/${file}" "${DIR}/${name}")
  endif()
  string(MAKE_C_IDENTIFIER "${file}" key)
  set(name_${key} "${name}")
  string(APPEND hashes "${name} ${hash}\n")
endforeach()
foreach(file IN LISTS PLAIN)
  file(SHA256 "${DIR}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
endforeach()
foreach(file index.html sw.js.in)
  file(SHA256 "${SOURCE}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 VERSION)

set(PAGE_SCRIPT "${name_page_js}")
set(EDITOR_FILES "{\"32\":{\"js\":\"${name_sprite32_js}\",\"wasm\":\"${name_sprite32_wasm}\"},\"16\":{\"js\":\"${name_sprite16_js}\",\"wasm\":\"${name_sprite16_wasm}\"}}")
configure_file("${SOURCE}/index.html" "${DIR}/index.html" @ONLY)

# The worker's list: each file with its hash, so that it keeps only this
# build's bytes, whatever a cache or the server hands it.
set(FILES "")
foreach(file index.html ${PLAIN} ${name_page_js} ${name_sprite32_js} ${name_sprite32_wasm}
        ${name_sprite16_js} ${name_sprite16_wasm})
  file(SHA256 "${DIR}/${file}" hash)
  string(APPEND FILES "  '${file}': '${hash}',\n")
endforeach()
set(EDITORS "{ 32: ['${name_sprite32_js}', '${name_sprite32_wasm}'], 16: ['${name_sprite16_js}', '${name_sprite16_wasm}'] }")
configure_file("${SOURCE}/sw.js.in" "${DIR}/sw.js" @ONLY)
