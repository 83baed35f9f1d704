# Fails unless scripts/run-demo, given arguments it cannot run on, says its usage
# on standard error and nothing else, ends with 2 and makes no demo folder.
#
#   cmake -DRUN_DEMO=scripts/run-demo -DDEMO=build/demo-usage -P check-demo-usage.cmake

set(usage "Uso: ${RUN_DEMO} CARPETA_BUILD CARPETA_DEMO [--screenshot ARCHIVO]\n")
# Each case's arguments, separated by commas: none, no demo folder, no picture's
# file, an option the script does not know.
foreach(case IN ITEMS "" "build" "build,${DEMO},--screenshot" "build,${DEMO},--pantalla")
  string(REPLACE "," ";" arguments "${case}")
  execute_process(COMMAND ${RUN_DEMO} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT status STREQUAL "2" OR NOT output STREQUAL "" OR NOT error STREQUAL usage OR EXISTS "${DEMO}")
    message(SEND_ERROR "run-demo ${case}: ended with ${status}, wrote \"${output}\" and on standard error \"${error}\"")
  endif()
endforeach()
