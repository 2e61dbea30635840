# Flags for everything that is compiled here, and kiv_warnings for our own code.
# There is no fast-math, since several formulas rely on infinities, and no tuning for the building machine.

option(KIV_QUICK_BUILD "Optimise lightly and keep only line tables (GCC and clang)" OFF)
set(KIV_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)

# The same objects go into the program and into the plug-in.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Programs are compiled like libraries, so that they can use a library's precompiled header.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})

add_library(kiv_warnings INTERFACE)

if(MSVC)
    add_compile_options(/utf-8 /bigobj /Zc:__cplusplus)
    target_compile_options(kiv_warnings INTERFACE /W3 /WX)
    return()
endif()

target_compile_options(kiv_warnings INTERFACE
    -Werror -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor -Wsuggest-override -Wimplicit-fallthrough
    -Wno-missing-field-initializers)

add_compile_options(-fno-math-errno -ffunction-sections -fdata-sections $<$<CONFIG:Debug>:-D_GLIBCXX_ASSERTIONS>)

if(KIV_QUICK_BUILD)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer)
endif()

if(KIV_SANITIZERS)
    add_compile_options(-fsanitize=${KIV_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${KIV_SANITIZERS})
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without a time stamp in it, a precompiled header can come from ccache. CMake adds -fpch-instantiate-templates.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(LINUX)
    add_link_options(LINKER:--gc-sections)

    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld KIV_HAS_LLD)
    if(KIV_HAS_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_link_options(-fuse-ld=lld)
    endif()

    # Thin archives refer to their objects, so that one changed file does not copy all the others.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()

find_program(KIV_CCACHE ccache)
if(KIV_CCACHE AND UNIX)
    # A precompiled header holds absolute paths, so paths are hashed as they are (no base directory) and it is never
    # served to another checkout. JUCE's commands name nothing in the checkout, so its objects serve them all.
    foreach(language C CXX)
        set(CMAKE_${language}_COMPILER_LAUNCHER env CCACHE_BASEDIR= CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${KIV_CCACHE}")
    endforeach()
endif()
