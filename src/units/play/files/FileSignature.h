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

    /** A field of the header at that position in the file, as the format's reader has to see it. */
    struct Field
    {
        int64_t position = 0;
        std::string bytes;
    };

    /** What the format's reader has to be given to take the samples as the file holds them, where the file is as its
        format allows and the reader does not follow.
    */
    struct ReaderSetup
    {
        /** In place of what the file says there. */
        std::vector<Field> fields;

        /** The bytes of a sound that runs to the end of the file, as its size does not tell. */
        std::optional<int64_t> soundBytes;
    };

    const ReaderSetup& getReaderSetup() const noexcept { return setup; }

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
    ReaderSetup setup;
};
} // namespace kiv::play
