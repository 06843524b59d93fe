# The icon's SVG from the game's own art (icon/oinkahoy.svg.in names the pieces):
#   cmake -DART=<data/art> -DTEMPLATE=<icon/oinkahoy.svg.in> -DOUTPUT=<icon.svg> -P Icon.cmake
# A drawing's inner elements are set inside a nested <svg> that keeps its viewBox.
function(oink_art_inside file out)
  file(READ "${file}" text)
  string(FIND "${text}" "<svg" open)
  string(FIND "${text}" "</svg>" close REVERSE)
  if(open LESS 0 OR close LESS 0)
    message(FATAL_ERROR "${file}: no <svg> element")
  endif()
  string(SUBSTRING "${text}" ${open} -1 rest)
  string(FIND "${rest}" ">" end)
  math(EXPR start "${open} + ${end} + 1")
  math(EXPR length "${close} - ${start}")
  string(SUBSTRING "${text}" ${start} ${length} inside)
  # Comments describe the drawing, not the icon.
  string(REGEX REPLACE "<!--[^>]*-->" "" inside "${inside}")
  set(${out} "${inside}" PARENT_SCOPE)
endfunction()

oink_art_inside("${ART}/icon_pigs.svg" PIG)
oink_art_inside("${ART}/boat.svg" BOAT)
oink_art_inside("${ART}/sea_front.svg" SEA)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
