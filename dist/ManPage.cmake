# Writes oinkahoy(6): the game's --help and --version, through oink_manpage into the template;
# then OUTPUT.gz, compressed as Debian installs manual pages (no name or time in it).
#   cmake -DGAME=... -DTOOL=... -DTEMPLATE=... -DOUTPUT=... -DGZIP=... -P ManPage.cmake
foreach(what help version)
  execute_process(COMMAND "${GAME}" --${what} OUTPUT_FILE "${OUTPUT}.${what}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${GAME} --${what} failed: ${failed}")
  endif()
endforeach()
execute_process(COMMAND "${TOOL}" "${TEMPLATE}" "${OUTPUT}.help" "${OUTPUT}.version" "${OUTPUT}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the manual page could not be made")
endif()
execute_process(COMMAND "${GZIP}" -9nc "${OUTPUT}" OUTPUT_FILE "${OUTPUT}.gz" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip of the manual page failed")
endif()
