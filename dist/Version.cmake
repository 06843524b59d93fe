# The game's version: from the repository's tags when it has some (git describe), else the
# project's plain version. Run as a script at every build (cmake -P) so a new tag or commit
# shows without configuring again; the header is rewritten only when the version changes.
#
#   oink_describe_version(<source dir> <fallback> <out display> <out debian>)
#   cmake -DSOURCE_DIR=... -DFALLBACK=... -DOUTPUT=.../OinkVersion.h -P Version.cmake

# Display "1.2.0-3-gabc1234-dirty" from tag v1.2.0; Debian "1.2.0+3.gabc1234.dirty", which sorts
# after 1.2.0 and before 1.2.1 as a snapshot should.
function(oink_describe_version source fallback out_display out_debian)
  set(version "${fallback}")
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS "${source}/.git")
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" -C "${source}" describe --tags --dirty --match "v[0-9]*" --match "[0-9]*"
      OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND described MATCHES "^v?([0-9][A-Za-z0-9.+~-]*)$")
      set(version "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(debian "${version}")
  string(FIND "${version}" "-" dash)
  if(dash GREATER 0)
    string(SUBSTRING "${version}" 0 ${dash} release)
    math(EXPR after "${dash} + 1")
    string(SUBSTRING "${version}" ${after} -1 snapshot)
    string(REPLACE "-" "." snapshot "${snapshot}")
    set(debian "${release}+${snapshot}")
  endif()
  set(${out_display} "${version}" PARENT_SCOPE)
  set(${out_debian} "${debian}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND OUTPUT)
  oink_describe_version("${SOURCE_DIR}" "${FALLBACK}" version debian)
  set(text "// Written by dist/Version.cmake at build time.\n#pragma once\n#define OINK_VERSION \"${version}\"\n")
  if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
  endif()
endif()
