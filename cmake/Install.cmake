# What `cmake --install` puts where a Linux desktop and its plug-in hosts look.

if(NOT LINUX)
    return()
endif()

include(GNUInstallDirs)

set(applicationId com.kivtools.ostinel)
set(dataFolder "${CMAKE_INSTALL_DATADIR}")

install(PROGRAMS "$<TARGET_FILE:kiv_program>" DESTINATION "${CMAKE_INSTALL_BINDIR}" RENAME kiv-tools-ostinel)
install(FILES packaging/${applicationId}.desktop DESTINATION "${dataFolder}/applications")
install(FILES packaging/${applicationId}.xml DESTINATION "${dataFolder}/mime/packages")
install(FILES resources/icons/app_icon.svg DESTINATION "${dataFolder}/icons/hicolor/scalable/apps"
    RENAME ${applicationId}.svg)
install(FILES "${KIV_LATO_LICENCE}" DESTINATION "${dataFolder}/doc/kiv-tools-ostinel" RENAME Lato-licence.txt)

# Always "lib", whatever the distribution calls its folder of libraries.
install(DIRECTORY "${KIV_VST3_BUNDLE}" DESTINATION lib/vst3 USE_SOURCE_PERMISSIONS)
