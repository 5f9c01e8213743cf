# Runs the golf program as ./run would and checks what it leaves in its writable directory.
#   -DGOLF=<program> -DDIR=<fresh writable directory> -DMODE=title|worldmap|field|autoplay|window [-DXVFB=<xvfb-run>]
# title:    600 headless frames on the title: exit 0 and no game.sav (no profile was loaded).
# worldmap: 600 headless frames from the world map: game.sav written at the close; a second run
#           loads it (exit 0) and leaves it in place.
# field:    600 headless frames of a round on course COURSE (-DCOURSE=0..4): exit 0, which under
#           the sanitizers also means the round was built and torn down cleanly.
# autoplay: two holes autoplayed headless: exit 0, a complete JSON report with both holes, and
#           game.sav written when the round is left for the world map; without --save-dir
#           nothing is written into the user's data directory.
# window:   120 frames in a window under xvfb-run with --screenshot: exit 0 and a PNG written.
file(REMOVE_RECURSE "${DIR}")

function(run_golf)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "golf exited with ${rc}\n${out}\n${err}")
  endif()
endfunction()

set(HEADLESS ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${GOLF} --headless --frames 600 --seed 7)

if(MODE STREQUAL "title")
  run_golf(${HEADLESS} --save-dir "${DIR}")
  if(EXISTS "${DIR}/game.sav")
    message(FATAL_ERROR "game.sav was written although no profile was loaded")
  endif()
elseif(MODE STREQUAL "worldmap")
  run_golf(${HEADLESS} --save-dir "${DIR}" --start worldmap)
  if(NOT EXISTS "${DIR}/game.sav")
    message(FATAL_ERROR "no game.sav after a run on the world map")
  endif()
  file(SIZE "${DIR}/game.sav" first)
  run_golf(${HEADLESS} --save-dir "${DIR}" --start worldmap)
  file(SIZE "${DIR}/game.sav" second)
  if(NOT first EQUAL second)
    message(FATAL_ERROR "game.sav changed size across runs: ${first} -> ${second}")
  endif()
elseif(MODE STREQUAL "field")
  run_golf(${HEADLESS} --save-dir "${DIR}" --start field --course ${COURSE} --hole 0)
elseif(MODE STREQUAL "autoplay")
  run_golf(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${GOLF} --headless --autoplay
           --course 2 --holes 1-2 --seed 7 --save-dir "${DIR}" --report "${DIR}/report.json")
  if(NOT EXISTS "${DIR}/report.json")
    message(FATAL_ERROR "no autoplay report written")
  endif()
  file(READ "${DIR}/report.json" report)
  if(NOT report MATCHES "\"complete\": true" OR NOT report MATCHES "\"hole\": 2")
    message(FATAL_ERROR "the autoplay report is not complete:\n${report}")
  endif()
  if(NOT EXISTS "${DIR}/game.sav")
    message(FATAL_ERROR "no game.sav after leaving the autoplayed round")
  endif()
  # Without --save-dir the player's own profile is never touched.
  run_golf(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY "XDG_DATA_HOME=${DIR}/xdg"
           ${GOLF} --headless --autoplay --course 0 --holes 1-1 --seed 7)
  if(EXISTS "${DIR}/xdg")
    message(FATAL_ERROR "the autoplay wrote into the user's data directory")
  endif()
elseif(MODE STREQUAL "window")
  run_golf(${XVFB} -a -s "-screen 0 1024x768x24" ${GOLF} --frames 120 --window 800x480 --save-dir "${DIR}"
           --screenshot "${DIR}/last-frame.png")
  if(NOT EXISTS "${DIR}/last-frame.png")
    message(FATAL_ERROR "no screenshot written")
  endif()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
