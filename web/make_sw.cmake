# Writes the page's service worker: the list of the page's files and a
# version made of their contents, so that every build that changes any file
# is a new version, and one that changes none is not.
#   cmake -DDIR=page -DTEMPLATE=sw.js.in -DFILES="a;b" -P make_sw.cmake
set(hashes "")
set(list "")
foreach(file IN LISTS FILES)
  file(SHA256 "${DIR}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND list "'${file}', ")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 VERSION)
# The page's folder itself ('./') is what an address ending in / asks for.
set(FILES "'./', ${list}")
string(REGEX REPLACE ", $" "" FILES "${FILES}")
configure_file("${TEMPLATE}" "${DIR}/sw.js" @ONLY)
