# kiv_patch_juce(SOURCE RESULT): sets RESULT to a copy of the JUCE source folder SOURCE with every patch of
# cmake/patches applied in the order of their names, or to SOURCE when there are none. Each patch says why it is there.
#
# The copy is made once for each source and set of patches, in the cache folder, so that every build on the machine
# with the same patches compiles the same files and shares their compiled objects. SOURCE itself stays as it came.

# Sets RESULT to the files, relative to the source folder, that PATCH changes.
function(kiv_patch_targets patch result)
    file(STRINGS "${patch}" targets REGEX "^\\+\\+\\+ b/")
    list(TRANSFORM targets REPLACE "^\\+\\+\\+ b/([^\t]*).*$" "\\1")
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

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
    set(patchedFiles "")
    foreach(patch IN LISTS patches)
        file(SHA256 "${patch}" patchHash)
        string(APPEND identity " ${patchHash}")
        kiv_patch_targets("${patch}" targets)
        foreach(target IN LISTS targets)
            if(NOT EXISTS "${source}/${target}")
                message(FATAL_ERROR "${patch} changes ${target}, which the JUCE source in ${source} does not have.")
            endif()
        endforeach()
        list(APPEND patchedFiles ${targets})
    endforeach()

    # A source that changes in its place, as a checkout does, makes another copy too: its version, which its top
    # CMakeLists.txt names, and the files that are patched tell.
    list(REMOVE_DUPLICATES patchedFiles)
    foreach(file IN LISTS patchedFiles ITEMS CMakeLists.txt)
        file(SHA256 "${source}/${file}" fileHash)
        string(APPEND identity " ${fileHash}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}/${file}")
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
            kiv_patch_targets("${patch}" targets)
            foreach(target IN LISTS targets)
                file(READ "${scratch}/${target}" text)
                string(REPLACE "\r\n" "\n" text "${text}")
                file(WRITE "${scratch}/${target}" "${text}")
            endforeach()

            # A patch applies exactly or not at all: patch asks nothing (a source that has the change already is
            # refused, not reversed) and moves no hunk to other lines that merely look alike.
            execute_process(COMMAND patch --quiet --forward --fuzz=0 --no-backup-if-mismatch --strip=1
                --directory "${scratch}" --input "${patch}"
                RESULT_VARIABLE failed)
            if(failed)
                message(FATAL_ERROR "${patch} does not apply to the JUCE source in ${source}.")
            endif()
        endforeach()

        file(RENAME "${scratch}" "${patched}")
    endif()

    set(${result} "${patched}" PARENT_SCOPE)
endfunction()
