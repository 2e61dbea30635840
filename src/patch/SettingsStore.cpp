#include "patch/SettingsStore.h"

#include "core/BuildInfo.h"
#include "core/Folders.h"
#include "patch/PatchFormat.h"

namespace kiv::common
{
namespace
{
constexpr int saveDelayMs = 3000;

juce::PropertiesFile::Options makeOptions()
{
    juce::PropertiesFile::Options options;
    options.ignoreCaseOfKeyNames = false;
    options.millisecondsBeforeSaving = saveDelayMs;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return options;
}

juce::File getSettingsFile (const juce::File& folder)
{
    return folder.getChildFile (juce::String (BuildInfo::productName) + ".settings");
}

/** The framework's own reader can overflow the stack on a damaged file. */
bool isDamaged (const juce::File& file)
{
    juce::MemoryBlock bytes;
    return file.loadFileAsData (bytes) && ! bytes.isEmpty() && ! decodePatch (bytes).isValid();
}

/** Moves a damaged file out of the way of the next save. Gives no file at all when it cannot be moved. */
juce::File setDamageAside (const juce::File& file)
{
    if (! isDamaged (file) || file.moveFileTo (file.withFileExtension ("damaged").getNonexistentSibling()))
        return file;

    return {};
}
} // namespace

SettingsStore::SettingsStore()
    : allUsers (setDamageAside (getSettingsFile (getCommonPatchesDirectory().getParentDirectory())), makeOptions()),
      user (setDamageAside (getSettingsFile (getUserDataDirectory())), makeOptions())
{
    user.setFallbackPropertySet (&allUsers);
}
} // namespace kiv::common
