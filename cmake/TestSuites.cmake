# Read by ctest for each test program (the program's TEST_INCLUDE_FILES entry sets
# OB_SUITE_PROGRAM and OB_SUITE_DIR): one test for each of the program's GoogleTest suites, which
# runs the suite's tests in one process. A test program loads its fixtures' data once per
# process, so a process for each test would spend most of the run loading the same files again.
# Disabled suites are left out, as GoogleTest leaves them out of a run.
execute_process(COMMAND "${OB_SUITE_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${OB_SUITE_DIR}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 120)
get_filename_component(program_name "${OB_SUITE_PROGRAM}" NAME)
if(NOT result EQUAL 0)
  # A program that cannot list its tests is a failing test, not a silently empty run.
  message(WARNING "${program_name} could not list its tests (${result}): ${errors}")
  add_test("${program_name}.ListsItsTests" "${OB_SUITE_PROGRAM}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot, maybe followed by a comment on its type parameter.
  if(NOT line MATCHES "^([^ #]+)\\.( .*)?$")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  if(suite MATCHES "^DISABLED_")
    continue()
  endif()
  add_test("${suite}" "${OB_SUITE_PROGRAM}" "--gtest_filter=${suite}.*")
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${OB_SUITE_DIR}" TIMEOUT 900)
endforeach()
