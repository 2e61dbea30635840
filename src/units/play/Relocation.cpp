#include "units/play/Relocation.h"

#include <filesystem>

namespace kiv::play
{
bool isRegularFile (const juce::File& file)
{
    const auto& path = file.getFullPathName();
    std::error_code ignored;

    return juce::File::isAbsolutePath (path)
           && std::filesystem::is_regular_file (reinterpret_cast<const char8_t*> (path.toRawUTF8()), ignored);
}

juce::File getStoredFile (const juce::String& path)
{
#if JUCE_WINDOWS
    if (path.startsWithChar ('/'))
    {
        // As it stands, it names a network share or a file on the current drive.
        const auto native = path.replaceCharacter ('/', '\\');
        const auto asStored = juce::File::createFileWithoutCheckingPath (native);
        return isRegularFile (asStored) ? asStored : juce::File ("C:" + native);
    }
#endif

    if (juce::File::isAbsolutePath (path))
        return path;

    // It is never opened, but its name is shown.
    return juce::File::createFileWithoutCheckingPath (path.replaceCharacter ('\\', juce::File::getSeparatorChar()));
}

std::optional<juce::File> findMovedFile (const juce::String& path, const juce::File& patchFile)
{
    std::vector<juce::File> roots;

    if (patchFile != juce::File())
        roots.push_back (patchFile.getParentDirectory());

    for (const auto location :
         { juce::File::userHomeDirectory, juce::File::userDocumentsDirectory, juce::File::userDesktopDirectory })
        roots.push_back (juce::File::getSpecialLocation (location));

    auto parts = juce::StringArray::fromTokens (path, "/\\", {});
    parts.removeEmptyStrings (false);

    for (int first = 0; first < parts.size(); ++first)
    {
        // The dot keeps a name that begins with a tilde from being taken for a home folder.
        const auto separator = juce::File::getSeparatorString();
        const auto tail = "." + juce::String (separator) + parts.joinIntoString (separator, first);

        for (const auto& root : roots)
            if (const auto candidate = root.getChildFile (tail); isRegularFile (candidate))
                return candidate;
    }

    return {};
}
} // namespace kiv::play
