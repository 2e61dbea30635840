#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace kiv::play
{
/** What the first bytes of a file say it is, read before any format's reader is trusted with it: a reader finds what
    it looks for in any bytes, and plays them as noise. Any thread.
*/
struct FileSignature
{
    /** Reads the header from the stream's start; the stream's position is left anywhere. */
    explicit FileSignature (juce::InputStream&);

    /** Whether the file begins as the format writes its own sound, in an encoding that its reader decodes. A file that
        does and that the reader refuses is damaged; one that does not is of a format that is not read here. A format
        without a known signature matches any file.
    */
    bool matches (const juce::AudioFormat&) const;

    /** Whether the header agrees with itself where the format's reader does not check it, and is the one that the
        reader will take: a WAV file's frame size agrees with its channels and bits, and it has one format chunk and
        one data chunk; an AIFF file's common chunk holds its fields, and its one sound chunk the frames that they
        give; a FLAC file's stream information agrees with its first frame.
    */
    bool isConsistent() const noexcept { return consistent; }

private:
    enum class Kind
    {
        other,
        wav,
        aiff,
        flac,
        oggVorbis,
        mp3
    };

    static std::optional<Kind> getKind (const juce::AudioFormat&);

    void readWav (juce::InputStream&, std::string_view header);
    void readAiff (juce::InputStream&, std::string_view header);

    Kind kind = Kind::other;
    bool consistent = true;
};
} // namespace kiv::play
