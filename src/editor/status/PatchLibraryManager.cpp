#include "editor/status/PatchLibraryManager.h"

#include "patch/PatchFormat.h"

#include <filesystem>

namespace kiv::common
{
namespace
{
using Entry = PatchLibraryManager::Entry;

/** The same for all the links that lead to one folder. Empty when there is no such folder. */
std::filesystem::path getRealPath (const juce::File& folder)
{
    const auto path = folder.getFullPathName().toStdString();
    std::error_code ignored;
    return std::filesystem::canonical (std::u8string (path.begin(), path.end()), ignored);
}

void addBelow (const juce::File& folder, Entry& entry, std::vector<std::filesystem::path> wayDown)
{
    const auto realPath = getRealPath (folder);

    if (realPath.empty() || std::ranges::find (wayDown, realPath) != wayDown.end())
        return;

    wayDown.push_back (realPath);
    constexpr auto visibleItems = juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles;

    for (const auto& item : juce::RangedDirectoryIterator (folder, false, "*", visibleItems))
    {
        const auto file = item.getFile();
        const Entry leaf { file.getFullPathName(), {} };

        if (item.isDirectory())
        {
            const auto [child, isNew] = entry.children.try_emplace (file.getFileName(), leaf);
            addBelow (file, child->second, wayDown);

            if (isNew && child->second.children.empty())
                entry.children.erase (child);
        }
        else if (file.getFileExtension().substring (1) == patchExtension)
        {
            entry.children[file.getFileName()] = leaf;
        }
    }
}
} // namespace

bool PatchLibraryManager::NaturalOrder::operator() (const juce::String& first, const juce::String& second) const
{
    const auto order = first.compareNatural (second);
    return order != 0 ? order < 0 : first < second;
}

void PatchLibraryManager::addFolder (const juce::File& folder, Entry& entry) { addBelow (folder, entry, {}); }
} // namespace kiv::common
