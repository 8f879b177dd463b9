# Runs the game the way a person types it, without --data-dir, while a player's save stands in
# the data folder that XDG_DATA_HOME names. ARGS (a ;-list) is the run, INPUT what it reads on
# standard input, OUT a text its output must hold. The save must come out of the run byte for
# byte as it went in, nothing may be added beside it, and the temporary folder the run played
# on must be gone.
file(REMOVE_RECURSE ${DATA})
set(home ${DATA}/home)
set(tmp ${DATA}/tmp)
file(MAKE_DIRECTORY ${tmp})
file(WRITE ${home}/prankhouse/prefs
  "OneTimeOpen=1\nlevel=20\nlevelUnlock=20\nscore=5000\nCharacter3=1\nUnlockAllNeighbors_6_99=1\n")
file(READ ${home}/prankhouse/prefs before)
file(WRITE ${DATA}/input "${INPUT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${home} HOME=${home} TMPDIR=${tmp}
    ${GAME} --headless --seed 1 --cache-dir ${DATA}/cache ${ARGS}
  INPUT_FILE ${DATA}/input
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exited with ${result}\n${out}\n${err}")
endif()
string(FIND "${out}" "${OUT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output does not say \"${OUT}\":\n${out}")
endif()
file(READ ${home}/prankhouse/prefs after)
if(NOT after STREQUAL before)
  message(FATAL_ERROR "the save was changed:\n--- before\n${before}--- after\n${after}")
endif()
file(GLOB beside RELATIVE ${home}/prankhouse ${home}/prankhouse/*)
if(NOT beside STREQUAL "prefs")
  message(FATAL_ERROR "the data folder now holds: ${beside}")
endif()
file(GLOB left ${tmp}/*)
if(left)
  message(FATAL_ERROR "the run left behind: ${left}")
endif()
