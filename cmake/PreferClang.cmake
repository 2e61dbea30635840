# The presets' toolchain on Linux: clang builds this project far sooner than GCC, thanks to its precompiled headers.
# Setting CC, CXX, CMAKE_C_COMPILER or CMAKE_CXX_COMPILER leaves the choice of both compilers to CMake.
if(CMAKE_HOST_LINUX AND NOT DEFINED ENV{CC} AND NOT DEFINED ENV{CXX} AND NOT DEFINED CMAKE_C_COMPILER
   AND NOT DEFINED CMAKE_CXX_COMPILER AND EXISTS /usr/bin/clang++-19)
    set(CMAKE_C_COMPILER /usr/bin/clang-19)
    set(CMAKE_CXX_COMPILER /usr/bin/clang++-19)
endif()
