# kiv_tests and kiv_bench, the support library that they share, and what CTest runs.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

file(GLOB_RECURSE testSources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" tests/*.cpp)
# The test host has a framework of its own (cmake/StockHost.cmake).
list(FILTER testSources EXCLUDE REGEX "^tests/stock-host/")
file(GLOB_RECURSE benchSources CONFIGURE_DEPENDS bench/*.cpp)

# Whatever in tests/ is not a test is support, which the benchmarks may use too.
set(supportSources ${testSources})
list(FILTER testSources INCLUDE REGEX "(Tests?|^tests/support/Main)\\.cpp$")
list(REMOVE_ITEM supportSources ${testSources})

add_library(kiv_test_support STATIC ${supportSources})
target_include_directories(kiv_test_support PUBLIC tests)
target_link_libraries(kiv_test_support PUBLIC kiv kiv_warnings GTest::gmock GTest::gtest)
target_precompile_headers(kiv_test_support PRIVATE cmake/Precompiled.h <gmock/gmock.h> <gtest/gtest.h>)

if(KIV_SANITIZERS)
    set_source_files_properties(tests/support/AllocationGuard.cpp PROPERTIES COMPILE_DEFINITIONS KIV_SANITIZED=1)
endif()

target_link_libraries(kiv_test_support INTERFACE $<LINK_ONLY:kiv_plugin> $<LINK_ONLY:kiv_app>)

add_executable(kiv_tests ${testSources})
target_link_libraries(kiv_tests PRIVATE kiv_test_support)
target_precompile_headers(kiv_tests REUSE_FROM kiv_test_support)

add_executable(kiv_bench ${benchSources})
target_link_libraries(kiv_bench PRIVATE kiv_test_support benchmark::benchmark)
target_precompile_headers(kiv_bench REUSE_FROM kiv_test_support)

# Some tests load the plug-in or start the program. They find them from their own folder.
add_dependencies(kiv_tests kiv_plugin_VST3 kiv_program)
set(vst3Path "$<PATH:RELATIVE_PATH,${KIV_VST3_BUNDLE},$<TARGET_FILE_DIR:kiv_tests>>")
set(programPath "$<PATH:RELATIVE_PATH,$<TARGET_FILE:kiv_program>,$<TARGET_FILE_DIR:kiv_tests>>")
set_source_files_properties(tests/support/Products.cpp PROPERTIES
    COMPILE_DEFINITIONS "KIV_VST3_PATH=\"${vst3Path}\";KIV_PROGRAM_PATH=\"${programPath}\"")

if(LINUX)
    target_link_libraries(kiv_test_support PRIVATE X11)
    set(testLauncher "${PROJECT_SOURCE_DIR}/scripts/with-display.sh")
endif()

file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/TestSuites.cmake" CONTENT "
    set(testProgram [[$<TARGET_FILE:kiv_tests>]])
    set(testLauncher [[${testLauncher}]])
    include([[${PROJECT_SOURCE_DIR}/cmake/DiscoverSuites.cmake]])")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${PROJECT_BINARY_DIR}/TestSuites.cmake")

if(KIV_VALIDATE_VST3 AND KIV_ON_DEBIAN)
    set(validator "${KIV_CACHE_FOLDER}/vst3-validator")
    add_custom_target(kiv_validator ALL
        COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-validator.sh" "${validator}"
        VERBATIM)

    set(validatorHome "${PROJECT_BINARY_DIR}/validator-home")
    add_test(NAME Vst3Validator COMMAND ${testLauncher} "${validator}" -e "${KIV_VST3_BUNDLE}")
    set_tests_properties(Vst3Validator PROPERTIES
        ENVIRONMENT "HOME=${validatorHome};XDG_CONFIG_HOME=${validatorHome}/.config")
endif()

if(KIV_VALIDATE_VST3 AND LINUX)
    include(cmake/StockHost.cmake)
endif()
