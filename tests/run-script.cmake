# Runs one console script in a fresh data folder and cache folder, so that no test sees another's
# preferences and none reads or fills the cache of the user running the tests.
# The advertisements are off unless the test names an ads file: a script about something else
# must not find a card over the button it means to press.
file(REMOVE_RECURSE ${DATA} ${DATA}.cache)
if(ADS)
  configure_file(${ADS} ${DATA}/ads COPYONLY)
else()
  file(WRITE ${DATA}/ads "enabled=0\n")
endif()
# The first run takes the system's language: every run here starts from a system that names
# none (or SYSTEM_LANG), so the game speaks English unless the test asks for a language with
# --language.
unset(ENV{LANGUAGE})
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
if(SYSTEM_LANG)
  set(ENV{LANG} ${SYSTEM_LANG})
else()
  set(ENV{LANG} C.UTF-8)
endif()
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND ${GAME} --headless --seed 1 --data-dir ${DATA} --cache-dir ${DATA}.cache ${extra} --script ${SCRIPT}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT result EQUAL 0)
  message("${err}")
  message(FATAL_ERROR "script ${SCRIPT} exited with ${result}")
endif()
# A word the game asks for that English has no text for shows its key to the player.
if(err MATCHES "text: no English text for")
  message("${err}")
  message(FATAL_ERROR "script ${SCRIPT} showed a key that en.txt has no words for")
endif()
if(NOT out MATCHES "script ok")
  message(FATAL_ERROR "script ${SCRIPT} did not end with 'script ok'")
endif()
