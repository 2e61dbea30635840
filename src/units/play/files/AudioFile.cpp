#include "units/play/files/AudioFile.h"

#include "units/play/Relocation.h"
#include "units/play/files/FileExtensions.h"
#include "units/play/files/FileSignature.h"
#include "units/play/files/Id3Tags.h"
#include "units/play/files/Mp3EncoderTag.h"
#include "units/play/files/OggChain.h"
#include "units/play/files/OggVorbisReader.h"

namespace kiv::play
{
namespace
{
constexpr unsigned maxChannels = 256;
constexpr int64_t maxLength = std::numeric_limits<int>::max() - 1;

/** Every size of frame is a multiple of it. */
constexpr int mp3StepSamples = 192;
constexpr int mp3LengthTolerance = 4096;

/** +60 dBFS: beyond anything recorded, and far below what a header that lies about the encoding gives. */
constexpr float maxRecordedMagnitude = 1000.0f;

/** +12 dBFS. A lossy encoder overshoots full scale by a few dB at most, even at its lowest rates; what lies beyond
    comes of a damaged frame, which in MP3 no checksum tells.
*/
constexpr float maxDecodedMagnitude = 4.0f;

bool staysWithin (float maxMagnitude, std::span<const float> samples)
{
    return std::ranges::all_of (samples, [=] (float sample) { return std::abs (sample) <= maxMagnitude; });
}
} // namespace

/** The framework's readers make up silence for what a truncated file lacks. This notices that they ran out, and
    shows them the fields of the header that they have to see otherwise.
*/
struct AudioFile::WatchedStream final : juce::FileInputStream
{
    WatchedStream (const juce::File& file, std::vector<FileSignature::Field> fieldsToShow)
        : FileInputStream (file), fields (std::move (fieldsToShow))
    {
    }

    int read (void* destination, int numBytes) override
    {
        const auto start = getPosition();
        const auto numRead = FileInputStream::read (destination, numBytes);
        readShort = readShort || numRead < numBytes;

        for (const auto& field : fields)
            show (field, static_cast<char*> (destination), start, start + std::max (0, numRead));

        return numRead;
    }

    bool isExhausted() override
    {
        const auto exhausted = FileInputStream::isExhausted();
        askedPastEnd = askedPastEnd || exhausted;
        return exhausted;
    }

    bool readShort = false, askedPastEnd = false;

private:
    /** Puts the part of the field that falls between those positions of the file where the bytes read from there are.
     */
    static void show (const FileSignature::Field& field, char* bytes, int64_t start, int64_t end)
    {
        const auto from = std::max (start, field.position);
        const auto to = std::min (end, field.position + static_cast<int64_t> (field.bytes.size()));

        if (from < to)
            std::memcpy (bytes + (from - start), field.bytes.data() + (from - field.position),
                         static_cast<size_t> (to - from));
    }

    std::vector<FileSignature::Field> fields;
};

Error AudioFile::open (juce::AudioFormatManager& formats, const juce::File& file)
{
    if (! isRegularFile (file))
        return "Could not find file '" + file.getFullPathName() + "'";

    juce::FileInputStream probe (file);

    if (! probe.openedOk())
        return "Insufficient permissions to read file '" + file.getFullPathName() + "'";

    // A reader finds what it looks for in any bytes, so only one that both the name and the header point to is asked.
    const FileSignature signature (probe);

    setup = signature.getReaderSetup();

    for (auto* format : formats)
        if (isNamedFor (file, *format) && signature.matches (*format))
            return signature.isConsistent() && openAs (*format, file) && isHeaderPlausible() ? Error()
                                                                                             : corruptedMessage;

    return "File format unknown";
}

bool AudioFile::openAs (juce::AudioFormat& format, const juce::File& file)
{
    auto opened = std::make_unique<WatchedStream> (file, setup.fields);

    if (! opened->openedOk())
        return false;

    auto* const watched = opened.get();
    std::unique_ptr<juce::InputStream> given = std::move (opened);

    // The decoder skips one ID3 tag, not its footer, and looks for the encoder's tag only where its search for the
    // first frame begins. So it is given the stream from where all the tags end, where the signature check looked.
    if (format.getFormatName().startsWith ("MP3"))
    {
        const auto start = skipId3Tags (*watched);

        if (! start)
            return false;

        given = std::make_unique<juce::SubregionStream> (given.release(), *start, -1, true);
    }

    if (format.getFormatName().startsWith ("Ogg"))
        reader = OggVorbisReader::open (given.get());
    else
        reader.reset (format.createReaderFor (given.get(), false));

    // The stream that was watched went with the reader that is replaced.
    if (reader == nullptr)
    {
        stream = nullptr;
        return false;
    }

    given.release();
    stream = watched;
    stream->readShort = stream->askedPastEnd = false;
    order = ChannelOrder (*reader);

    // The reader takes the largest size, which a writer to a pipe leaves, for the true one.
    if (const auto frameBytes = static_cast<int64_t> (reader->numChannels * reader->bitsPerSample / 8);
        setup.soundBytes && frameBytes > 0)
        reader->lengthInSamples = *setup.soundBytes / frameBytes;

    length = reader->lengthInSamples;
    return true;
}

bool AudioFile::isFormat (juce::StringRef name) const { return reader->getFormatName().startsWith (name); }

bool AudioFile::isUncompressed() const { return isFormat ("WAV") || isFormat ("AIFF"); }

bool AudioFile::isHeaderPlausible() const
{
    if (length < 1 || length > maxLength || reader->numChannels < 1 || reader->numChannels > maxChannels
        || ! std::isfinite (reader->sampleRate) || reader->sampleRate <= 0.0)
        return false;

    if (! isUncompressed())
        return true;

    const auto bits = reader->bitsPerSample;
    return bits >= 8 && bits <= 32 && bits % 8 == 0
           && length * reader->numChannels * (bits / 8) <= stream->getTotalLength();
}

FileInfo AudioFile::getInfo() const
{
    return { static_cast<int> (reader->numChannels), reader->sampleRate, reader->lengthInSamples };
}

std::optional<int64_t> AudioFile::measure (const std::function<bool()>& isCancelled)
{
    if (isFormat ("Ogg"))
    {
        constexpr int bufferBytes = 1 << 16;
        juce::BufferedInputStream pages (new juce::FileInputStream (stream->getFile()), bufferBytes, true);
        return isOggChainUniform (pages) ? std::optional (length) : std::nullopt;
    }

    if (! isFormat ("MP3"))
        return length;

    juce::AudioBuffer<float> step (getInfo().numChannels, mp3StepSamples);
    int64_t count = 0;

    // Past the end the reader makes up silence.
    while (reader->read (step.getArrayOfWritePointers(), step.getNumChannels(), count, mp3StepSamples)
           && ! stream->askedPastEnd)
        if ((count += mp3StepSamples) > maxLength || isCancelled())
            return {};

    // The decoder gives up inside a long tag that follows the audio, as it does at a hole in the middle.
    if (! stream->readShort && ! stream->askedPastEnd && count + mp3LengthTolerance < length)
        return {};

    if (juce::MP3AudioFormat mp3; ! openAs (mp3, juce::File (stream->getFile())) || ! skipMp3EncoderGap (count))
        return {};

    return length;
}

/** Reads up to the sound's first sample, so that the reads after it follow on and the decoder never seeks. */
bool AudioFile::skipMp3EncoderGap (int64_t numDecoded)
{
    juce::FileInputStream tagStream (stream->getFile());
    const auto tag = tagStream.openedOk() ? Mp3EncoderTag::read (tagStream) : std::nullopt;
    const auto sound = tag ? tag->findSound (numDecoded) : juce::Range<int64_t> (0, numDecoded);
    juce::AudioBuffer<float> skipped (getInfo().numChannels, mp3StepSamples);

    for (int64_t start = 0; start < sound.getStart(); start += mp3StepSamples)
        if (! reader->read (skipped.getArrayOfWritePointers(), skipped.getNumChannels(), start,
                            static_cast<int> (std::min<int64_t> (mp3StepSamples, sound.getStart() - start))))
            return false;

    firstSample = sound.getStart();
    length = sound.getLength();
    return true;
}

std::optional<int> AudioFile::readNext (juce::AudioBuffer<float>& buffer)
{
    const auto count = static_cast<int> (std::min<int64_t> (buffer.getNumSamples(), length - position));
    const auto succeeded =
        reader->read (order.arrange (buffer), buffer.getNumChannels(), firstSample + position, count);
    position += count;

    if (! succeeded || (isUncompressed() && stream->readShort) || (isFormat ("FLAC") && stream->askedPastEnd))
        return {};

    // A header can lie in ways that no check knows of, and what it gives then lies far beyond any recording. A damaged
    // lossy frame gives far more than its encoder could have.
    const auto maxMagnitude = isFormat ("MP3") || isFormat ("Ogg") ? maxDecodedMagnitude : maxRecordedMagnitude;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const std::span samples (buffer.getWritePointer (channel), static_cast<size_t> (count));
        silenceNonFinite (samples);

        if (! staysWithin (maxMagnitude, samples))
            return {};
    }

    return count;
}

void silenceNonFinite (std::span<float> samples) noexcept
{
    std::ranges::replace_if (samples, [] (float sample) { return ! std::isfinite (sample); }, 0.0f);
}
} // namespace kiv::play
