# Starts the game with ARGS (a ;-list) in a fresh data and cache folder, under WRAP (a command
# to run it in, such as a virtual display; may be empty), and checks what it says on its error
# stream: every line begins with one of ALLOW (a list of beginnings), and, when COUNT is given,
# there are exactly that many lines. UNSET names environment variables the run must not see,
# SET ones it must (NAME=VALUE).
file(REMOVE_RECURSE ${DATA} ${DATA}.cache)
set(env_args)
foreach(name ${UNSET})
  list(APPEND env_args --unset=${name})
endforeach()
list(APPEND env_args ${SET})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${env_args} ${WRAP}
    ${GAME} --seed 1 --data-dir ${DATA} --cache-dir ${DATA}.cache ${ARGS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(DEFINED CODE AND NOT result STREQUAL "${CODE}")
  message(FATAL_ERROR "exited with ${result}, not ${CODE}\n${err}")
endif()
# A list of lines is ;-separated: the lines' own semicolons become commas first.
string(REPLACE ";" "," trimmed "${err}")
string(REGEX REPLACE "\n$" "" trimmed "${trimmed}")
set(lines)
if(NOT trimmed STREQUAL "")
  string(REPLACE "\n" ";" lines "${trimmed}")
endif()
foreach(line IN LISTS lines)
  set(known FALSE)
  foreach(start IN LISTS ALLOW)
    string(FIND "${line}" "${start}" at)
    if(at EQUAL 0)
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    message(FATAL_ERROR "a line that is not the game's own:\n  ${line}\nin all it said:\n${err}")
  endif()
endforeach()
list(LENGTH lines count)
if(DEFINED COUNT AND NOT count EQUAL COUNT)
  message(FATAL_ERROR "said ${count} lines, not ${COUNT}:\n${err}")
endif()
