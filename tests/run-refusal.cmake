# Runs the game with ARGS (a ;-list) in a fresh data and cache folder and checks that it ends
# with exit code CODE and says each of TEXT (a list) on its error stream. UNSET names environment variables the
# run must not see (a list), SET ones it must (a list of NAME=VALUE).
file(REMOVE_RECURSE ${DATA} ${DATA}.cache)
set(env_args)
foreach(name ${UNSET})
  list(APPEND env_args --unset=${name})
endforeach()
list(APPEND env_args ${SET})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${env_args}
    ${GAME} --seed 1 --data-dir ${DATA} --cache-dir ${DATA}.cache ${ARGS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT result STREQUAL "${CODE}")
  message(FATAL_ERROR "exited with ${result}, not ${CODE}\n${out}\n${err}")
endif()
foreach(text ${TEXT})
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the error stream does not say \"${text}\":\n${err}")
  endif()
endforeach()
