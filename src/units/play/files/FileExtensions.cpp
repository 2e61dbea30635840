/*
 * Builds one list of extensions per format and draws both the name test and the file chooser's
 * pattern from it, so that the two agree.
 */
#include "units/play/files/FileExtensions.h"

namespace kiv::play
{
namespace
{
/** What sound programs name files of these formats besides what the framework knows, by the start of its names. */
constexpr std::array otherExtensions { std::pair { "WAV", ".wave" }, std::pair { "AIFF", ".aifc" },
                                       std::pair { "Ogg", ".oga" } };
} // namespace

juce::StringArray getFileExtensions (const juce::AudioFormat& format)
{
    auto extensions = format.getFileExtensions();

    // A prefix is enough, but its case counts: "WAV" fits "WAV file".
    for (const auto& [name, extension] : otherExtensions)
        if (format.getFormatName().startsWith (name))
            extensions.add (extension);

    return extensions;
}

bool isNamedFor (const juce::File& file, const juce::AudioFormat& format)
{
    const auto extensions = getFileExtensions (format);
    // Case is ignored, so "A.WAVE" matches ".wave"; the file itself is not opened.
    return std::ranges::any_of (extensions,
                                [&] (const juce::String& extension) { return file.hasFileExtension (extension); });
}

juce::String getWildcardForAllFormats (const juce::AudioFormatManager& formats)
{
    juce::StringArray patterns;

    // Both ".wav" and "wav" give "*.wav".
    for (const auto* format : formats)
        for (const auto& extension : getFileExtensions (*format))
            patterns.add ((extension.startsWithChar ('.') ? "*" : "*.") + extension.trim());

    // Ignoring case, so of "*.wav" and "*.WAV" only the first stays.
    patterns.removeDuplicates (true);
    return patterns.joinIntoString (";");
}
} // namespace kiv::play
