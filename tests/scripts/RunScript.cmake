# Plays one end-to-end script in a headless game on a fresh data folder, for at least a second past
# the script's last line, and fails unless the game stops cleanly with the whole script played.
#   cmake -DGAME=<game binary> -DSCRIPT=<file.script> -DDATA_DIR=<folder, emptied first> -P RunScript.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")

file(STRINGS "${SCRIPT}" timed REGEX "^[ \t]*[0-9]")
set(last 0)
foreach(line IN LISTS timed)
  string(REGEX MATCH "^[ \t]*([0-9]+(\\.[0-9]*)?)" _ "${line}")
  if(CMAKE_MATCH_1 GREATER last)
    set(last "${CMAKE_MATCH_1}")
  endif()
endforeach()
string(REGEX MATCH "^[0-9]+" whole "${last}")
math(EXPR seconds "${whole} + 2")

execute_process(COMMAND "${GAME}" --headless --seconds ${seconds} --data-dir "${DATA_DIR}" --script "${SCRIPT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game stopped with exit code ${result}:\n${errors}")
endif()
if(NOT output MATCHES "input script played to its end")
  message(FATAL_ERROR "the script was not played to its end:\n${output}")
endif()
