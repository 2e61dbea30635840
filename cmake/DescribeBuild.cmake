# Script: writes OUTPUT, the source of kiv::BuildInfo::describe, and leaves it untouched while the commit is the same.
cmake_minimum_required(VERSION 3.25)

function(ask_git result)
    execute_process(COMMAND git ${ARGN} OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(${result} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(description describe --tags --long --match "v[0-9]*" --match "[0-9]*")

# Until there is a version tag, the version stands in for it and commits are counted from the first.
if(description STREQUAL "")
    ask_git(count rev-list --count HEAD)
    ask_git(commit rev-parse --short HEAD)
    if(commit STREQUAL "")
        set(count 0)
        set(commit 0000000)
    endif()
    set(description "v${VERSION}-${count}-g${commit}")
endif()

file(CONFIGURE OUTPUT "${OUTPUT}" ESCAPE_QUOTES CONTENT [[
#include "core/BuildInfo.h"

std::string kiv::BuildInfo::describe() { return "@description@"; }
]])
