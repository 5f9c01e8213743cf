# Runs the golf program as ./run would and checks what it leaves in its writable directory.
#   -DGOLF=<program> -DDIR=<fresh writable directory> -DMODE=title|worldmap|field|autoplay|tutorial|window [-DXVFB=<xvfb-run>]
# title:    600 headless frames on the title: exit 0 and no game.sav (no profile was loaded).
# worldmap: 600 headless frames from the world map: game.sav written at the close; a second run
#           loads it (exit 0) and leaves it in place.
# field:    600 headless frames of a round on course COURSE (-DCOURSE=0..4): exit 0, which under
#           the sanitizers also means the round was built and torn down cleanly.
# autoplay: two holes autoplayed headless: exit 0, a complete JSON report with both holes, and
#           game.sav written when the round is left for the world map; without --save-dir
#           nothing is written into the user's data directory.
# tutorial: the tutorial autoplayed headless twice on one profile: both complete, the first pays
#           the reward and sets the mark, the second pays nothing.
# window:   120 frames in a window under xvfb-run with --screenshot: exit 0 and a PNG written.
# replay:   two holes of course COURSE autoplayed and recorded, then replayed headless: the same
#           state hash; the recording without the second half of its touches ends elsewhere
#           (exit 1), a damaged one is refused (exit 2).
# lab:      the course lab over two holes, two runs at two levels: a table, a JSON report of
#           both holes at both levels and a plot.
# tour:     the headless start of ./run (one hole instead of three): a visit from the title with
#           a scorecard line, the totals, the profile before and after, and a picture of each
#           scene passed, named after it.
# edges:    the program's refusals and warnings: an empty --save-dir, an asset directory without
#           the generated assets, a picture path that cannot be written (one line, refused before
#           the run), an unwritable save directory (said at the start and when a save fails;
#           the game plays on), an autoplay cut
#           short by --frames (says why), and an offscreen autoplay picture.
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
  run_golf(${HEADLESS} --save-dir "${DIR}" --start field --course ${COURSE} --hole 1)
elseif(MODE STREQUAL "tutorial")
  # The tutorial played by itself twice on one profile: the reward once, then the shorter visit.
  file(REMOVE_RECURSE "${DIR}")
  foreach(visit 1 2)
    run_golf(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${GOLF} --headless --autoplay
             --start tutorial --seed 7 --save-dir "${DIR}" --report "${DIR}/report${visit}.json")
    if(NOT EXISTS "${DIR}/report${visit}.json")
      message(FATAL_ERROR "no tutorial report written")
    endif()
    file(READ "${DIR}/report${visit}.json" report${visit})
  endforeach()
  if(NOT report1 MATCHES "\"complete\": true" OR NOT report1 MATCHES "\"rewardPaid\": true" OR
     NOT report1 MATCHES "\"tutorialBit\": true" OR NOT report1 MATCHES "\"testsPassed\": 4")
    message(FATAL_ERROR "the first tutorial is not complete or paid nothing:\n${report1}")
  endif()
  if(NOT report2 MATCHES "\"complete\": true" OR NOT report2 MATCHES "\"rewardPaid\": false")
    message(FATAL_ERROR "the second tutorial paid again or did not finish:\n${report2}")
  endif()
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
elseif(MODE STREQUAL "replay")
  set(BARE ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${GOLF} --headless)
  file(MAKE_DIRECTORY "${DIR}")
  execute_process(COMMAND ${BARE} --autoplay --course ${COURSE} --holes 1-2 --seed 11 --record "${DIR}/run.rec"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "recorded ([0-9]+) frames into .*; state hash ([0-9a-f]+)")
    message(FATAL_ERROR "the recorded autoplay failed (exit ${rc}):\n${out}\n${err}")
  endif()
  set(recorded "${CMAKE_MATCH_2}")
  execute_process(COMMAND ${BARE} --replay "${DIR}/run.rec" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "state hash ${recorded}" OR NOT out MATCHES "ended in the recorded state")
    message(FATAL_ERROR "the replay did not reach hash ${recorded} (exit ${rc}):\n${out}\n${err}")
  endif()
  # Without the second half of its touches the round ends elsewhere.
  file(STRINGS "${DIR}/run.rec" lines)
  set(touches 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^i ")
      math(EXPR touches "${touches} + 1")
    endif()
  endforeach()
  math(EXPR keep "${touches} / 2")
  set(cut "")
  set(seen 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^i ")
      math(EXPR seen "${seen} + 1")
      if(seen GREATER keep)
        continue()
      endif()
    endif()
    string(APPEND cut "${line}\n")
  endforeach()
  file(WRITE "${DIR}/cut.rec" "${cut}")
  execute_process(COMMAND ${BARE} --replay "${DIR}/cut.rec" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "ended elsewhere than the recording")
    message(FATAL_ERROR "a replay without half its touches was not told apart (exit ${rc}):\n${out}\n${err}")
  endif()
  file(WRITE "${DIR}/bad.rec" "golf-recording 1\nseed x\n")
  execute_process(COMMAND ${BARE} --replay "${DIR}/bad.rec" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "cannot replay .*line 2: bad seed")
    message(FATAL_ERROR "a damaged recording was not refused (exit ${rc}):\n${out}\n${err}")
  endif()
elseif(MODE STREQUAL "lab")
  file(MAKE_DIRECTORY "${DIR}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${GOLF} --lab --course 0
                  --runs 2 --levels 10,90 --holes 2-3 --report "${DIR}/lab.json" --plot "${DIR}/lab.png"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "lab: 4/4 rounds played" OR NOT out MATCHES "\n   3   [345] \\|")
    message(FATAL_ERROR "the lab failed (exit ${rc}):\n${out}\n${err}")
  endif()
  file(READ "${DIR}/lab.json" report)
  string(JSON holes LENGTH "${report}" holes)
  string(JSON levels LENGTH "${report}" holes 1 levels)
  string(JSON played GET "${report}" holes 1 levels 1 played)
  # Holes 2-3 only: no empty row stands for the hole not played.
  if(NOT holes EQUAL 2 OR NOT levels EQUAL 2 OR NOT played EQUAL 2)
    message(FATAL_ERROR "the lab's report lacks holes or levels:\n${report}")
  endif()
  if(NOT EXISTS "${DIR}/lab.png")
    message(FATAL_ERROR "no plot written")
  endif()
elseif(MODE STREQUAL "tour")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${GOLF} --headless
                  --autoplay --start title --holes 1-1 --seed 1 --save-dir "${DIR}/save" --pictures "${DIR}/pictures"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "hole  1  par [0-9]  strokes +[0-9]+" OR NOT out MATCHES "total 1 holes"
     OR NOT out MATCHES "profile coins [0-9]+ -> [0-9]+, dia [0-9]+ -> [0-9]+, tickets [0-9]+ -> [0-9]+")
    message(FATAL_ERROR "the headless start printed no scorecard or profile (exit ${rc}):\n${out}\n${err}")
  endif()
  file(GLOB rounds "${DIR}/pictures/*-round.png")
  if(NOT rounds)
    message(FATAL_ERROR "no picture of the round among the pictures:\n${out}")
  endif()
  foreach(picture 01-title.png 02-worldmap.png)
    if(NOT EXISTS "${DIR}/pictures/${picture}")
      message(FATAL_ERROR "no ${picture} among the pictures:\n${out}")
    endif()
    file(SIZE "${DIR}/pictures/${picture}" size)
    if(size LESS 10000)
      message(FATAL_ERROR "${picture} holds only ${size} bytes: not a picture of a scene")
    endif()
  endforeach()
elseif(MODE STREQUAL "edges")
  set(BARE ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${GOLF})
  # expect_run(<exit code> <regex the output must match> <regex it must not match or ""> args...)
  function(expect_run code must mustnot)
    execute_process(COMMAND ${BARE} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(all "${out}${err}")
    if(NOT rc EQUAL ${code} OR NOT all MATCHES "${must}" OR (mustnot AND all MATCHES "${mustnot}"))
      message(FATAL_ERROR "golf ${ARGN}: exit ${rc} (wanted ${code}), output:\n${all}")
    endif()
    set(last_output "${all}" PARENT_SCOPE)
  endfunction()
  file(MAKE_DIRECTORY "${DIR}/empty")
  # Written out: a function's arguments lose an empty value.
  execute_process(COMMAND ${BARE} --headless --save-dir "" RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "--save-dir needs a directory")
    message(FATAL_ERROR "an empty --save-dir was not refused (exit ${rc}):\n${err}")
  endif()
  expect_run(2 "does not hold the generated assets \\(no comm.plist\\)" "" --headless --frames 1
             --save-dir "${DIR}" --assets "${DIR}/empty")
  expect_run(2 "cannot write the picture ${DIR}/missing/x.png" "OpenGL" --headless --frames 1
             --save-dir "${DIR}" --screenshot "${DIR}/missing/x.png")
  string(REGEX MATCHALL "cannot write" lines "${last_output}")
  list(LENGTH lines n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "the picture's error was said ${n} times:\n${last_output}")
  endif()
  if(EXISTS "${DIR}/missing")
    message(FATAL_ERROR "the refused picture left a directory behind")
  endif()
  # /proc/self is a directory in which nobody, not even root, can create a file.
  expect_run(0 "/proc/self/ cannot be written .*no progress will be saved.*game.sav not saved" "" --headless
             --frames 30 --start worldmap --save-dir /proc/self)
  expect_run(1 "stopped: the frame limit \\(--frames 200\\) ended it after 0 of 1 holes" ""
             --headless --autoplay --holes 1-1 --frames 200 --seed 7 --save-dir "${DIR}")
  if(SCREENSHOT)
    expect_run(0 "wrote ${DIR}/auto.png" "" --headless --autoplay --holes 1-1 --seed 7 --save-dir "${DIR}"
               --screenshot "${DIR}/auto.png")
    if(NOT EXISTS "${DIR}/auto.png")
      message(FATAL_ERROR "no picture of the autoplay's last frame")
    endif()
  endif()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
