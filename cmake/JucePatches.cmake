# kiv_patch_juce(SOURCE RESULT): sets RESULT to a copy of the JUCE source folder SOURCE with every patch of
# cmake/patches applied in the order of their names, or to SOURCE when there are none. Each patch says why it is there.
#
# The copy is made once for each source and set of patches, in the cache folder, so that every build on the machine
# with the same patches compiles the same files and shares their compiled objects. SOURCE itself stays as it came.

function(kiv_patch_juce source result)
    file(GLOB patches CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/patches/*.patch")
    list(SORT patches)
    # A patch that changes makes another copy.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patches})

    if(NOT patches)
        set(${result} "${source}" PARENT_SCOPE)
        return()
    endif()

    set(identity "${source}")
    foreach(patch IN LISTS patches)
        file(SHA256 "${patch}" patchHash)
        string(APPEND identity " ${patchHash}")
    endforeach()
    string(SHA256 identity "${identity}")
    string(SUBSTRING "${identity}" 0 16 identity)
    set(patched "${KIV_CACHE_FOLDER}/juce-patched-${identity}")

    # Builds that configure together take turns; the copy appears whole or not at all.
    file(LOCK "${patched}.lock" GUARD FUNCTION)

    if(NOT EXISTS "${patched}")
        set(scratch "${patched}.partial")
        file(REMOVE_RECURSE "${scratch}")
        file(COPY "${source}/" DESTINATION "${scratch}")

        foreach(patch IN LISTS patches)
            # Debian's source has Windows line ends and a git checkout may not: the patches are written for plain ones.
            file(STRINGS "${patch}" targets REGEX "^\\+\\+\\+ b/")
            foreach(target IN LISTS targets)
                string(REGEX REPLACE "^\\+\\+\\+ b/([^\t]*).*$" "\\1" target "${target}")
                file(READ "${scratch}/${target}" text)
                string(REPLACE "\r\n" "\n" text "${text}")
                file(WRITE "${scratch}/${target}" "${text}")
            endforeach()

            # Without fuzz, so that another release of the framework stops the build rather than take a hunk in the wrong place.
            execute_process(COMMAND patch --quiet --fuzz=0 --strip=1 --directory "${scratch}" --input "${patch}"
                RESULT_VARIABLE failed)
            if(failed)
                message(FATAL_ERROR "${patch} does not apply to the JUCE source in ${source}.")
            endif()
        endforeach()

        file(RENAME "${scratch}" "${patched}")
    endif()

    set(${result} "${patched}" PARENT_SCOPE)
endfunction()
