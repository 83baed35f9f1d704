# Fails unless every test CTest lists from each of FOLDERS carries a time limit
# of its own, one of LIMITS: below the top of the build CTest reads no testing
# configuration, and a test without a limit of its own would run there without
# any.
#
#   cmake -DCTEST=ctest -DLIMITS=120,300 -DFOLDERS=build,build/inserta -P check-test-limits.cmake

string(REPLACE "," "|" limits "${LIMITS}")
string(REPLACE "," " or " said "${LIMITS}")
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
# A TIMEOUT among a test's properties, of one of the limits. JSON escapes every
# quote inside a text, so no name, command or variable of a test can match it.
set(kLimit "\"name\"[ \n]*:[ \n]*\"TIMEOUT\"[ \n]*,[ \n]*\"value\"[ \n]*:[ \n]*(${limits})(\\.0)?[ \n,}]")

foreach(folder IN LISTS FOLDERS)
  execute_process(COMMAND ${CTEST} --show-only=json-v1 --test-dir ${folder}
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "CTest could not list the tests of ${folder}")
  endif()
  string(JSON count LENGTH "${listing}" tests)
  string(REGEX MATCHALL "${kLimit}" found "${listing}")
  list(LENGTH found limited)
  if(count EQUAL 0 OR NOT limited EQUAL count)
    message(FATAL_ERROR "${folder}: ${limited} of the ${count} tests CTest lists carry a time limit of "
                        "their own of ${said} seconds (ctest --show-only=json-v1 shows each one's)")
  endif()
  message(STATUS "${folder}: ${count} tests, each with its own time limit")
endforeach()
