# The page: index.html (from shell.html), index.js, index.wasm and index.data (the content and
# the font, unpacked into the page's memory file system at start-up); page.js and page.css; the
# web app manifest and its icons; and sw.js, the service worker that keeps them all for offline
# play.
find_file(OINK_WEB_FONT DejaVuSans-Bold.ttf
  PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT OINK_WEB_FONT)
  message(FATAL_ERROR "DejaVuSans-Bold.ttf not found: install fonts-dejavu-core (tools/bootstrap.sh)")
endif()

set(OINK_WEB_DIR ${PROJECT_SOURCE_DIR}/web)
add_executable(oinkahoy app/web/main.cpp)
target_link_libraries(oinkahoy PRIVATE app)
set_target_properties(oinkahoy PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
target_link_options(oinkahoy PRIVATE
  # Saves wait for IndexedDB (platform/web/StorageWeb.cpp); Asyncify lets a C++ call wait on a
  # browser promise. Its stack holds the call chain of a save made deep inside a frame.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,ccall
  # SDL's audio calls these from its JavaScript (Emscripten's own SDL port adds them by itself);
  # read from a file, as their names start with '$'.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${OINK_WEB_DIR}/sdl-library-functions.json
  -sMINIFY_HTML=0
  # SHELL: keeps each flag with its value (CMake drops repeated options otherwise).
  "SHELL:--shell-file ${OINK_WEB_DIR}/shell.html"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@${OINK_CONTENT_DIR}"
  "SHELL:--preload-file ${OINK_WEB_FONT}@/fonts/DejaVuSans-Bold.ttf")
# Relink when the shell or the content changes, not only the code.
file(GLOB_RECURSE OINK_WEB_CONTENT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
set_property(TARGET oinkahoy APPEND PROPERTY LINK_DEPENDS ${OINK_WEB_DIR}/shell.html ${OINK_WEB_CONTENT})

# The page's own style and script, and the manifest that lets it install as an app.
foreach(file page.css page.js manifest.webmanifest)
  configure_file(${OINK_WEB_DIR}/${file} ${PROJECT_BINARY_DIR}/${file} COPYONLY)
endforeach()

# The manifest's icons, from the same drawing as the desktop's (dist/Icons.cmake).
include(${PROJECT_SOURCE_DIR}/dist/Icons.cmake)
oink_icons(${PROJECT_BINARY_DIR}/icons OINK_WEB_ICON_SVG OINK_WEB_ICON_PNGS 192 512)

# The service worker and the build's hash in index.html, made again whenever a file changes.
set(OINK_WEB_FILES index.html index.js index.wasm index.data page.js page.css manifest.webmanifest
    icons/192.png icons/512.png icons/oinkahoy.svg)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DDIR=${PROJECT_BINARY_DIR} "-DFILES=${OINK_WEB_FILES}" -DTEMPLATE=${OINK_WEB_DIR}/sw.js.in
          -P ${OINK_WEB_DIR}/ServiceWorker.cmake
  DEPENDS oinkahoy ${OINK_WEB_ICON_SVG} ${OINK_WEB_ICON_PNGS} ${OINK_WEB_DIR}/sw.js.in ${OINK_WEB_DIR}/ServiceWorker.cmake
          ${PROJECT_BINARY_DIR}/page.js ${PROJECT_BINARY_DIR}/page.css ${PROJECT_BINARY_DIR}/manifest.webmanifest
  VERBATIM)
add_custom_target(oink_web_offline ALL DEPENDS ${PROJECT_BINARY_DIR}/sw.js)
