#include "patch/SettingsStore.h"

#include "core/BuildInfo.h"
#include "core/Folders.h"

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
} // namespace

SettingsStore::SettingsStore()
    : allUsers (getSettingsFile (getCommonPatchesDirectory().getParentDirectory()), makeOptions()),
      user (getSettingsFile (getUserDataDirectory()), makeOptions())
{
    user.setFallbackPropertySet (&allUsers);
}
} // namespace kiv::common
