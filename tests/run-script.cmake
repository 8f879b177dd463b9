# Runs one console script in a fresh data folder and cache folder, so that no test sees another's
# preferences and none reads or fills the cache of the user running the tests.
file(REMOVE_RECURSE ${DATA} ${DATA}.cache)
execute_process(
  COMMAND ${GAME} --headless --seed 1 --data-dir ${DATA} --cache-dir ${DATA}.cache --script ${SCRIPT}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT result EQUAL 0)
  message("${err}")
  message(FATAL_ERROR "script ${SCRIPT} exited with ${result}")
endif()
if(NOT out MATCHES "script ok")
  message(FATAL_ERROR "script ${SCRIPT} did not end with 'script ok'")
endif()
