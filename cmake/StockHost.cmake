# kiv_stock_host (tests/stock-host), a host built on the framework as it was fetched, without the patches that the
# rest of the build applies, as the hosts that others build on it are; and the test that runs it on the built plug-in.
# Its modules are compiled here for it alone, so that nothing of the patched copy reaches it. It is built with the
# address sanitizer, which turns a call into freed memory into a certain failure.

set(stockModules "${KIV_STOCK_JUCE_FOLDER}/modules")

set(stockSources tests/stock-host/Main.cpp)
set(stockDefinitions "")
foreach(module core events data_structures graphics gui_basics gui_extra audio_basics audio_processors)
    file(GLOB moduleSources "${stockModules}/juce_${module}/juce_${module}*.c"
        "${stockModules}/juce_${module}/juce_${module}*.cpp")
    list(APPEND stockSources ${moduleSources})
    list(APPEND stockDefinitions JUCE_MODULE_AVAILABLE_juce_${module}=1)
endforeach()

add_executable(kiv_stock_host ${stockSources})
target_include_directories(kiv_stock_host SYSTEM PRIVATE
    "${stockModules}" "${stockModules}/juce_audio_processors/format_types/VST3_SDK")
target_compile_definitions(kiv_stock_host PRIVATE ${stockDefinitions}
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_PLUGINHOST_VST3=1
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1)
# The framework's warnings are not ours to mend.
target_compile_options(kiv_stock_host PRIVATE -w -fsanitize=address -fno-omit-frame-pointer)
target_link_options(kiv_stock_host PRIVATE -fsanitize=address)

# Debian's source of the framework uses the system's image codecs and zlib; the framework's own source has copies.
set(stockLibraries freetype2 fontconfig)
if(NOT EXISTS "${stockModules}/juce_audio_formats/codecs/flac")
    list(APPEND stockLibraries libjpeg libpng zlib)
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(stockHostLibraries REQUIRED IMPORTED_TARGET ${stockLibraries})
target_link_libraries(kiv_stock_host PRIVATE PkgConfig::stockHostLibraries X11 Threads::Threads ${CMAKE_DL_LIBS} rt)

add_dependencies(kiv_stock_host kiv_plugin_VST3)

set(stockHostHome "${PROJECT_BINARY_DIR}/stock-host-home")
add_test(NAME Vst3StockHost COMMAND ${testLauncher} "$<TARGET_FILE:kiv_stock_host>" "${KIV_VST3_BUNDLE}")
set_tests_properties(Vst3StockHost PROPERTIES
    ENVIRONMENT "HOME=${stockHostHome};XDG_CONFIG_HOME=${stockHostHome}/.config")
