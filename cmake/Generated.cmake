# kiv_generated: the definitions behind core/BuildInfo.h and core/Resources.h. They live in sources of their own, so that
# a new commit, setting or icon compiles one small file.

set(generatedFolder "${PROJECT_BINARY_DIR}/generated")

add_library(kiv_generated STATIC "${generatedFolder}/BuildInfo.cpp" "${generatedFolder}/BuildDescription.cpp")
target_include_directories(kiv_generated PRIVATE src)

configure_file(cmake/BuildInfo.cpp.in "${generatedFolder}/BuildInfo.cpp" @ONLY)

add_custom_target(kiv_describe_build
    COMMAND "${CMAKE_COMMAND}" "-DVERSION=${PROJECT_VERSION}" "-DOUTPUT=${generatedFolder}/BuildDescription.cpp"
        -P cmake/DescribeBuild.cmake
    BYPRODUCTS "${generatedFolder}/BuildDescription.cpp"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Describing the build"
    VERBATIM)

# Embeds the files as kiv::resources::<table>, each under the name in the same place of the list of names.
function(kiv_embed table names files)
    set(output "${generatedFolder}/${table}.cpp")
    set(script "${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" "-DTABLE=${table}" "-DNAMES=${names}" "-DFILES=${files}" "-DOUTPUT=${output}"
            -P "${script}"
        DEPENDS ${files} "${script}"
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        COMMENT "Embedding ${table}"
        VERBATIM)
    target_sources(kiv_generated PRIVATE "${output}")
endfunction()

file(GLOB_RECURSE resourceFiles CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" resources/*)
list(FILTER resourceFiles EXCLUDE REGEX "/\\.")
list(TRANSFORM resourceFiles REPLACE ".*/" "" OUTPUT_VARIABLE resourceNames)
list(TRANSFORM resourceNames REPLACE "[^A-Za-z0-9]" "_")
kiv_embed(files "${resourceNames}" "${resourceFiles}")

set(KIV_LATO_FOLDER /usr/share/fonts/truetype/lato CACHE PATH "The folder that holds Lato-Regular.ttf and its family")
set(KIV_LATO_LICENCE /usr/share/doc/fonts-lato/copyright CACHE FILEPATH "The text of Lato's licence")

# The thin faces are the family's Light ones: anything finer fades away at the size of a title.
set(fontNames regular bold italic thin thin_italic black)
set(fontFiles Regular Bold Italic Light LightItalic Black)
list(TRANSFORM fontNames REPLACE ".+" "lato_\\0_ttf")
list(TRANSFORM fontFiles REPLACE ".+" "${KIV_LATO_FOLDER}/Lato-\\0.ttf")
kiv_embed(fonts "${fontNames};lato_licence_txt" "${fontFiles};${KIV_LATO_LICENCE}")
