# After each link of the page: a build hash over its files, each file's reference in index.html
# made NAME?v=HASH, and sw.js (from sw.js.in) listing every file with its SHA-256.
#   cmake -DDIR=<build-web> -DFILES="index.html;index.js;..." -DTEMPLATE=<web/sw.js.in> -P ServiceWorker.cmake
# Running it again on the same files changes nothing: index.html is hashed with its versions
# taken out.
set(page ${DIR}/index.html)
file(READ ${page} html)
# Back to the shell's own references, as the link wrote them.
string(REGEX REPLACE "\\?v=[0-9a-f]+\"" "\"" html "${html}")
string(REGEX REPLACE "<meta name=\"oinkahoy-build\" content=\"[^\"]*\">" "<meta name=\"oinkahoy-build\" content=\"\">" html "${html}")
file(WRITE ${page} "${html}")

set(listing "")
foreach(name ${FILES})
  if(NOT EXISTS ${DIR}/${name})
    message(FATAL_ERROR "the page has no ${name}")
  endif()
  file(SHA256 ${DIR}/${name} sum)
  string(APPEND listing "${name} ${sum}\n")
endforeach()
string(SHA256 build "${listing}")
string(SUBSTRING ${build} 0 16 BUILD)

foreach(name ${FILES})
  if(NOT name STREQUAL "index.html")
    string(REPLACE "=\"${name}\"" "=\"${name}?v=${BUILD}\"" html "${html}")
  endif()
endforeach()
string(REPLACE "<meta name=\"oinkahoy-build\" content=\"\">" "<meta name=\"oinkahoy-build\" content=\"${BUILD}\">" html "${html}")
file(WRITE ${page} "${html}")

set(entries "")
foreach(name ${FILES})
  file(SHA256 ${DIR}/${name} sum)
  if(entries)
    string(APPEND entries ",\n")
  endif()
  string(APPEND entries "  \"${name}\": \"${sum}\"")
endforeach()
set(FILES "{\n${entries}\n}")
configure_file(${TEMPLATE} ${DIR}/sw.js @ONLY)
message(STATUS "web: build ${BUILD}, service worker keeps ${DIR}/sw.js")
