# Fails when a test of the build lacks the environment or the time limit every test runs with.
#   cmake -DCTEST=... -DBUILD_DIR=... -DENVIRONMENT=... -DTIMEOUT=... -P check_test_properties.cmake
# Each test lists a property once, so the counts tell whether every test has both.
execute_process(COMMAND ${CTEST} --show-only=json-v1 --test-dir ${BUILD_DIR}
  OUTPUT_VARIABLE json RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 failed (${result})")
endif()

set(space "[ \t\r\n]*")
# A test's entry is the one place where a name is followed by properties.
string(REGEX MATCHALL "\"name\" : \"([^\"\\\\]|\\\\.)*\",${space}\"properties\"" tests "${json}")
list(LENGTH tests test_count)

set(values "")
foreach(variable IN LISTS ENVIRONMENT)
  if(values)
    string(APPEND values ",${space}")
  endif()
  # A value is matched as it stands: a folder's name may hold characters that a pattern reads.
  string(REGEX REPLACE "([].[+*?()^$|])" "\\\\\\1" variable "${variable}")
  string(APPEND values "\"${variable}\"")
endforeach()
string(REGEX MATCHALL "\"name\" : \"ENVIRONMENT\",${space}\"value\" :${space}\\[${space}${values}${space}\\]"
  environments "${json}")
list(LENGTH environments environment_count)
string(REGEX MATCHALL "\"name\" : \"TIMEOUT\",${space}\"value\" : ${TIMEOUT}(\\.0)?${space}}" timeouts "${json}")
list(LENGTH timeouts timeout_count)

if(test_count EQUAL 0 OR NOT environment_count EQUAL test_count OR NOT timeout_count EQUAL test_count)
  message(FATAL_ERROR "Of ${test_count} tests, ${environment_count} run with ENVIRONMENT ${ENVIRONMENT} and "
    "${timeout_count} with TIMEOUT ${TIMEOUT}: every test needs both (ctest --show-only=json-v1 tells which lack them)")
endif()
message(STATUS "All ${test_count} tests run with ENVIRONMENT ${ENVIRONMENT} and TIMEOUT ${TIMEOUT}")
