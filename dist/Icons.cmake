# The game's icon for the desktop and the page: dist/Icon.cmake makes the SVG from data/art,
# rsvg-convert (librsvg2-bin) the PNGs.
#   oink_icons(<folder> <out svg> <out pngs> <size>...)   PNGs are <folder>/<size>.png
find_program(OINK_RSVG_CONVERT rsvg-convert)
if(NOT OINK_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install librsvg2-bin (tools/bootstrap.sh)")
endif()

function(oink_icons folder out_svg out_pngs)
  set(svg ${folder}/oinkahoy.svg)
  set(template ${PROJECT_SOURCE_DIR}/dist/icon/oinkahoy.svg.in)
  set(art ${PROJECT_SOURCE_DIR}/data/art)
  add_custom_command(OUTPUT ${svg}
    COMMAND ${CMAKE_COMMAND} -DART=${art} -DTEMPLATE=${template} -DOUTPUT=${svg} -P ${PROJECT_SOURCE_DIR}/dist/Icon.cmake
    DEPENDS ${template} ${PROJECT_SOURCE_DIR}/dist/Icon.cmake ${art}/icon_pigs.svg ${art}/boat.svg ${art}/sea_front.svg
    VERBATIM)
  set(pngs)
  foreach(size ${ARGN})
    add_custom_command(OUTPUT ${folder}/${size}.png
      COMMAND ${OINK_RSVG_CONVERT} --width ${size} --height ${size} --output ${folder}/${size}.png ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND pngs ${folder}/${size}.png)
  endforeach()
  set(${out_svg} ${svg} PARENT_SCOPE)
  set(${out_pngs} ${pngs} PARENT_SCOPE)
endfunction()
