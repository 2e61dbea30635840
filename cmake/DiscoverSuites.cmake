# Read by CTest: adds one test for each GoogleTest suite in testProgram. Each runs in a process of its own, started
# through testLauncher, so that suites can run side by side without sharing a display or a home folder.

execute_process(COMMAND "${testProgram}" --gtest_list_tests OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)

string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\." suites "\n${listing}")
foreach(suite IN LISTS suites)
    string(REGEX REPLACE "[\n.]" "" suite "${suite}")
    add_test("${suite}" ${testLauncher} "${testProgram}" "--gtest_filter=${suite}.*")
endforeach()
