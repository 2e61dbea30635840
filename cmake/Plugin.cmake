# kiv_plugin, the library of src/plugin, and the formats that JUCE wraps round it (kiv_plugin_VST3, kiv_plugin_AAX).

file(GLOB_RECURSE pluginSources CONFIGURE_DEPENDS src/plugin/*.cpp)

# Writing the manifest runs the plug-in. What a sanitizer finds there belongs in a test's report, not in a failed build.
string(COMPARE EQUAL "${KIV_SANITIZERS}" "" writeManifest)

juce_add_plugin(kiv_plugin
    FORMATS VST3 AAX # JUCE leaves AAX out where it cannot build it, as on Linux.
    PRODUCT_NAME "${KIV_PRODUCT_NAME}"
    COMPANY_NAME "${KIV_COMPANY_NAME}"
    COMPANY_EMAIL "${KIV_SUPPORT_ADDRESS}"
    COMPANY_WEBSITE "${KIV_WEBSITE_ADDRESS}"
    BUNDLE_ID com.kivtools.ostinel
    PLUGIN_MANUFACTURER_CODE KivT
    PLUGIN_CODE Ostn
    VST3_CATEGORIES Fx
    VST3_AUTO_MANIFEST ${writeManifest}
    NEEDS_MIDI_INPUT TRUE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE)

target_sources(kiv_plugin PRIVATE ${pluginSources})
target_link_libraries(kiv_plugin PUBLIC kiv PRIVATE kiv_warnings)
target_precompile_headers(kiv_plugin REUSE_FROM kiv)

get_target_property(KIV_VST3_BUNDLE kiv_plugin_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(KIV_VST3_BUNDLE "$<GENEX_EVAL:${KIV_VST3_BUNDLE}>")

if(LINUX)
    # Only the VST3 entry points are exported; FFTW's symbols in particular stay inside.
    target_link_options(kiv_plugin_VST3 PRIVATE LINKER:--exclude-libs,ALL)
    # The module stays loaded once a host has loaded it, so that the reference that it keeps to the host's run loop
    # (cmake/patches/juce-vst3-run-loop-kept.patch) is taken once in a process, and a leak checker still finds it.
    target_link_options(kiv_plugin_VST3 PRIVATE LINKER:-z,nodelete)
endif()

if(KIV_SANITIZERS)
    # The sanitizer's run-time is in the program that loads the plug-in.
    target_link_options(kiv_plugin_VST3 PRIVATE LINKER:-z,undefs)
    target_compile_options(kiv_plugin_VST3 PRIVATE -fno-sanitize=undefined)
endif()
