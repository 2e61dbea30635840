# kiv_app, the library of src/app, and kiv_program, the standalone program that src/app/Main.cpp starts.

file(GLOB_RECURSE appSources CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER appSources EXCLUDE REGEX "/src/app/Main\\.cpp$")

add_library(kiv_app STATIC ${appSources})
target_link_libraries(kiv_app PUBLIC kiv PRIVATE kiv_warnings)
target_precompile_headers(kiv_app REUSE_FROM kiv)

juce_add_gui_app(kiv_program
    PRODUCT_NAME "${KIV_PRODUCT_NAME}"
    COMPANY_NAME "${KIV_COMPANY_NAME}"
    BUNDLE_ID com.kivtools.ostinel
    DOCUMENT_EXTENSIONS kivtools)
target_sources(kiv_program PRIVATE src/app/Main.cpp)
target_link_libraries(kiv_program PRIVATE kiv_app kiv_warnings)
set_target_properties(kiv_program PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
target_precompile_headers(kiv_program REUSE_FROM kiv)
