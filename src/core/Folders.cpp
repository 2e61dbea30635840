/*
 * Works out the product's folders anew at each call, from the locations that the system names,
 * without creating any of them.
 */
#include "core/Folders.h"

namespace kiv
{
namespace
{
constexpr auto productFolderName = "KIV Tools Ostinel";
constexpr auto patchesFolderName = "Patches";
} // namespace

juce::File getUserDataDirectory()
{
#if JUCE_LINUX
    // The framework looks for this setting in a file where it never stands.
    const auto configured = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});

    // An empty or relative setting is passed over in favour of the framework's location.
    if (configured.startsWithChar ('/'))
        return juce::File (configured).getChildFile (productFolderName);
#endif

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (productFolderName);
}

juce::File getCommonPatchesDirectory()
{
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory)
        .getChildFile (productFolderName)
        .getChildFile (patchesFolderName);
}

juce::File getUserPatchesDirectory() { return getUserDataDirectory().getChildFile (patchesFolderName); }

bool isInPatchLibrary (const juce::File& file)
{
    // Compares paths only: files at any depth below a root count, the roots themselves do not, and
    // the file need not exist.
    return file.isAChildOf (getCommonPatchesDirectory()) || file.isAChildOf (getUserPatchesDirectory());
}
} // namespace kiv
