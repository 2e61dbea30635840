# kiv_juce (JUCE's modules, compiled once for the program, the plug-in and the tests), kiv_fftw, kiv_samplerate and
# kiv_vorbisfile.

set(KIV_JUCE_FOLDER "" CACHE PATH "A JUCE 8 source folder; empty to fetch one. The build patches a copy of it")

if(DEFINED ENV{XDG_CACHE_HOME})
    set(userCache "$ENV{XDG_CACHE_HOME}")
else()
    set(userCache "$ENV{HOME}/.cache")
endif()
set(KIV_CACHE_FOLDER "${userCache}/kiv-tools" CACHE PATH "Where sources fetched from Debian are kept")

cmake_host_system_information(RESULT distribution QUERY DISTRIB_ID)
string(COMPARE EQUAL "${distribution}" debian KIV_ON_DEBIAN)

if(KIV_JUCE_FOLDER)
    set(juceFolder "${KIV_JUCE_FOLDER}")
elseif(KIV_ON_DEBIAN)
    set(juceFolder "${KIV_CACHE_FOLDER}/juce-8")
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-juce.sh" "${juceFolder}" COMMAND_ERROR_IS_FATAL ANY)
else()
    include(FetchContent)
    # The source subfolder has no CMakeLists.txt, which leaves adding JUCE to the lines below.
    FetchContent_Declare(juce GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 8.0.6 GIT_SHALLOW ON
        SOURCE_SUBDIR none)
    FetchContent_MakeAvailable(juce)
    set(juceFolder "${juce_SOURCE_DIR}")
endif()

# The source as it came, for the test host that stands for hosts built on the framework elsewhere.
set(KIV_STOCK_JUCE_FOLDER "${juceFolder}")

include(cmake/JucePatches.cmake)
kiv_patch_juce("${juceFolder}" juceFolder)

# JUCE builds its juceaide tool while configuring, which takes a minute. Nothing needs the tool on Linux.
set(JUCE_MODULES_ONLY ${LINUX} CACHE BOOL "" FORCE)
add_subdirectory("${juceFolder}" juce EXCLUDE_FROM_ALL SYSTEM)
if(JUCE_MODULES_ONLY)
    include("${juceFolder}/extras/Build/CMake/JUCEUtils.cmake")
endif()

add_library(kiv_juce STATIC)

# A module hands its sources to every target that links it. Taking them away leaves its flags and include paths.
foreach(module animation audio_basics audio_devices audio_formats audio_processors audio_utils core cryptography
        data_structures events graphics gui_basics gui_extra)
    get_target_property(moduleSources juce_${module} INTERFACE_SOURCES)
    set_target_properties(juce_${module} PROPERTIES INTERFACE_SOURCES "")
    target_sources(kiv_juce PRIVATE ${moduleSources})
    target_link_libraries(kiv_juce PUBLIC juce_${module})
endforeach()

target_compile_definitions(kiv_juce
    PUBLIC
        JUCE_JACK=$<PLATFORM_ID:Linux>
        JUCE_PLUGINHOST_VST3=1 # The tests load the built plug-in.
        JUCE_USE_CURL=1
        JUCE_USE_MP3AUDIOFORMAT=1
        JUCE_USE_WINDOWS_MEDIA_FORMAT=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0
    PRIVATE
        JUCE_DISABLE_JUCE_VERSION_PRINTING=1
        JUCE_JACK_CLIENT_NAME="${KIV_PRODUCT_NAME}"
        $<$<PLATFORM_ID:Windows>:JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1>)

# JUCE's warnings are not ours to mend.
target_compile_options(kiv_juce PRIVATE -w)

if(KIV_SANITIZERS MATCHES undefined)
    target_compile_options(kiv_juce PRIVATE -fno-sanitize=undefined)
endif()

if(LINUX)
    find_package(PkgConfig REQUIRED)

    # Debian's JUCE has its own copies of the codecs removed; JUCE's own source keeps them.
    set(juceLinuxLibraries libcurl)
    if(NOT EXISTS "${juceFolder}/modules/juce_audio_formats/codecs/flac")
        list(APPEND juceLinuxLibraries flac libjpeg libpng ogg vorbis vorbisenc vorbisfile zlib)
    endif()
    pkg_check_modules(juceLibraries REQUIRED IMPORTED_TARGET ${juceLinuxLibraries})
    target_link_libraries(kiv_juce PRIVATE PkgConfig::juceLibraries)

    # For asking which program is in front.
    target_link_libraries(kiv_juce PRIVATE xcb)
endif()

# libsamplerate built with CMake, as on Windows, brings a CMake package; Debian's has only a pkg-config file.
add_library(kiv_samplerate INTERFACE)
find_package(SampleRate CONFIG QUIET)
if(SampleRate_FOUND)
    target_link_libraries(kiv_samplerate INTERFACE SampleRate::samplerate)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(samplerate REQUIRED IMPORTED_TARGET samplerate)
    target_link_libraries(kiv_samplerate INTERFACE PkgConfig::samplerate)
endif()

# The sample player decodes Ogg Vorbis through vorbisfile itself, in order and without the framework's reader.
add_library(kiv_vorbisfile INTERFACE)
find_package(Vorbis CONFIG QUIET)
if(Vorbis_FOUND)
    target_link_libraries(kiv_vorbisfile INTERFACE Vorbis::vorbisfile)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(vorbisfile REQUIRED IMPORTED_TARGET vorbisfile)
    target_link_libraries(kiv_vorbisfile INTERFACE PkgConfig::vorbisfile)
endif()

# Linked statically: FFTW's planner is not thread-safe, so a host or another plug-in must not share it with us.
find_library(KIV_FFTW_LIBRARY NAMES libfftw3f.a fftw3f REQUIRED)
find_path(KIV_FFTW_INCLUDE_FOLDER fftw3.h REQUIRED)
add_library(kiv_fftw STATIC IMPORTED)
set_target_properties(kiv_fftw PROPERTIES
    IMPORTED_LOCATION "${KIV_FFTW_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${KIV_FFTW_INCLUDE_FOLDER}")
