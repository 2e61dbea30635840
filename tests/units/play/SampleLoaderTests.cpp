#include "EncodedFiles.h"
#include "PlayRig.h"

namespace kiv::play
{
namespace
{
using PlayLoading = PlayRig;
using PlayLoadingThreads = PlayRig;

SampleSpan getChannel (const Source& source, int channel)
{
    return { source.samples.getReadPointer (channel), static_cast<size_t> (source.getNumSamples()) };
}

juce::File edit (const juce::File& file, const std::function<void (juce::MemoryBlock&)>& change)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    change (bytes);
    file.replaceWithData (bytes.getData(), bytes.getSize());
    return file;
}

/** Overwrites a field of a WAV or AIFF file, counted from the name of one of its chunks. */
template <typename Value>
juce::File falsify (const juce::File& file, std::string_view chunk, int offset, Value value)
{
    return edit (file,
                 [&] (juce::MemoryBlock& bytes)
                 {
                     const auto start = std::string_view (bytes.begin(), bytes.getSize()).find (chunk);
                     bytes.copyFrom (&value, static_cast<int> (start) + offset, sizeof (value));
                 });
}

/** Silent frames of 1152 samples, at 48 kHz in stereo. */
const std::string silentMp3Frame = "\xff\xfb\x94" + std::string (381, '\0');

std::string makeSilentMp3()
{
    std::string frames;

    for (int count = 0; count < 50; ++count)
        frames += silentMp3Frame;

    return frames;
}

/** A tag of padding only, as a tagger leaves before the sound. */
std::string makeId3Tag() { return std::string ("ID3\x03\0\0\0\0\0\x64", 10) + std::string (100, '\0'); }

/** A tag whose data holds bytes that a decoder takes for the header of a frame, as a picture or a private frame may. */
std::string makeId3TagHoldingAHeader()
{
    return std::string ("ID3\x03\0\0\0\0\0\x0a\xff\xe3\x18\xc4", 14) + std::string (6, '\0');
}

/** A tag of the version that may end in a copy of its header, which its size does not count. */
std::string makeId3TagWithFooter()
{
    return std::string ("ID3\x04\0\x10\0\0\0\x64", 10) + std::string (100, '\0')
           + std::string ("3DI\x04\0\x10\0\0\0\x64", 10);
}

/** Makes an AIFF file an AIFC file that names that encoding after its common chunk's fields. */
std::function<void (juce::MemoryBlock&)> toAifc (const char* encoding)
{
    return [encoding] (juce::MemoryBlock& bytes)
    {
        const auto common = std::string_view (bytes.begin(), bytes.getSize()).find ("COMM");
        const auto lengthen = [&] (size_t offset)
        {
            const auto length =
                juce::ByteOrder::swapIfLittleEndian (juce::ByteOrder::bigEndianInt (&bytes[offset]) + 4);
            bytes.copyFrom (&length, static_cast<int> (offset), sizeof (length));
        };

        bytes.insert (encoding, 4, common + 8 + 18);
        lengthen (4);
        lengthen (common + 4);
        bytes.copyFrom ("AIFC", 8, 4);
    };
}

/** Makes an AIFF file an AIFC file whose format version, which the reader checks, comes between its fields and its
    samples. */
std::function<void (juce::MemoryBlock&)> toAifcOfVersion (uint32_t version)
{
    return [version] (juce::MemoryBlock& bytes)
    {
        toAifc ("NONE") (bytes);

        const auto sound = std::string_view (bytes.begin(), bytes.getSize()).find ("SSND");
        const auto field = juce::ByteOrder::swapIfLittleEndian (version);
        const auto chunk = std::string ("FVER\0\0\0\x04", 8) + std::string (reinterpret_cast<const char*> (&field), 4);
        bytes.insert (chunk.data(), chunk.size(), sound);

        const auto length = juce::ByteOrder::swapIfLittleEndian (juce::ByteOrder::bigEndianInt (&bytes[4])
                                                                 + static_cast<uint32_t> (chunk.size()));
        bytes.copyFrom (&length, 4, sizeof (length));
    };
}

std::string inLittleEndian (uint64_t value, size_t numBytes)
{
    std::string bytes;

    for (size_t index = 0; index < numBytes; ++index)
        bytes += static_cast<char> (value >> (8 * index));

    return bytes;
}

/** A chunk of a WAV file, padded to an even length. */
std::string makeChunk (std::string_view name, const std::string& content)
{
    return std::string (name) + inLittleEndian (content.size(), 4) + content + std::string (content.size() & 1, '\0');
}

/** Samples of bits that make no whole bytes fill the next whole byte. */
int getContainerBits (int bits) { return (bits + 7) / 8 * 8; }

/** A format chunk of that encoding: a format tag, or the extensible tag and a subformat. */
std::string makeFormatChunk (int tag, int numChannels, int sampleRate, int bits, std::optional<int> subformat = {})
{
    const auto frameBytes = static_cast<uint64_t> (numChannels * getContainerBits (bits) / 8);
    auto fields = inLittleEndian (static_cast<uint64_t> (subformat ? 0xfffe : tag), 2)
                  + inLittleEndian (static_cast<uint64_t> (numChannels), 2)
                  + inLittleEndian (static_cast<uint64_t> (sampleRate), 4)
                  + inLittleEndian (static_cast<uint64_t> (sampleRate) * frameBytes, 4) + inLittleEndian (frameBytes, 2)
                  + inLittleEndian (static_cast<uint64_t> (bits), 2);

    if (subformat)
        fields += inLittleEndian (22, 2) + inLittleEndian (static_cast<uint64_t> (bits), 2) + inLittleEndian (0, 4)
                  + inLittleEndian (static_cast<uint64_t> (*subformat), 4)
                  + std::string ("\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71", 12);

    return makeChunk ("fmt ", fields);
}

/** Interleaved PCM of that many bits, as WAV holds it: unsigned in 8 bits, else signed, and at the top of whole
    bytes. */
std::string toPcm (const Audio& audio, int bits)
{
    const auto containerBits = getContainerBits (bits);
    std::string bytes;

    for (size_t index = 0; index < audio.front().size(); ++index)
        for (const auto& channel : audio)
        {
            const auto value = std::lround (channel[index] * static_cast<float> ((1 << (bits - 1)) - 1));
            bytes +=
                inLittleEndian (static_cast<uint64_t> (value * (1 << (containerBits - bits)) + (bits == 8 ? 128 : 0)),
                                static_cast<size_t> (containerBits / 8));
        }

    return bytes;
}

/** Noise at half of full scale in mono PCM of that many bits. */
std::string makePcmNoise (int bits, int numSamples) { return toPcm ({ generate (noise (0.5f), numSamples) }, bits); }

std::string makeWav (const std::string& chunks)
{
    return "RIFF" + inLittleEndian (chunks.size() + 4, 4) + "WAVE" + chunks;
}

/** A WAV file of PCM, in the extensible layout for more than two channels, as programs write them. */
std::string makePcmWav (const Audio& audio, int sampleRate, int bits)
{
    constexpr int pcm = 1;
    const auto numChannels = static_cast<int> (audio.size());
    const auto format = numChannels > 2 ? makeFormatChunk (0, numChannels, sampleRate, bits, pcm)
                                        : makeFormatChunk (pcm, numChannels, sampleRate, bits);
    return makeWav (format + makeChunk ("data", toPcm (audio, bits)));
}

/** Gives a WAV file the sizes that a program writing it to a pipe leaves, since it cannot go back to write them. */
void toUnsized (juce::MemoryBlock& bytes)
{
    const auto data = std::string_view (bytes.begin(), bytes.getSize()).find ("data");
    bytes.copyFrom ("\xff\xff\xff\xff", 4, 4);
    bytes.copyFrom ("\xff\xff\xff\xff", static_cast<int> (data + 4), 4);
}

/** Adds to an AIFF file a second sound chunk as long as its first. */
void addSecondSound (juce::MemoryBlock& bytes)
{
    const auto sound = std::string_view (bytes.begin(), bytes.getSize()).find ("SSND");
    const auto chunk = std::string (bytes.begin() + sound, bytes.getSize() - sound);
    bytes.append (chunk.data(), chunk.size());

    const auto length = juce::ByteOrder::swapIfLittleEndian (static_cast<uint32_t> (bytes.getSize() - 8));
    bytes.copyFrom (&length, 4, sizeof (length));
}

/** Mono noise at 48 kHz, whose format chunk may say another encoding than its samples have. */
std::string makeWavNoise (int bits, const std::string& format)
{
    return makeWav (format + makeChunk ("data", makePcmNoise (bits, 20000)));
}

/** Writes into a FLAC file's stream information a rate, channels and bits that its frames may not have. */
std::function<void (juce::MemoryBlock&)> restateFlac (uint32_t sampleRate, uint32_t numChannels, uint32_t bits)
{
    return [=] (juce::MemoryBlock& bytes)
    {
        constexpr size_t fields = 18;
        const auto lengthTop = static_cast<uint32_t> (static_cast<uint8_t> (bytes[fields + 3]) & 0x0f);
        const auto packed = juce::ByteOrder::swapIfLittleEndian (sampleRate << 12 | (numChannels - 1) << 9
                                                                 | (bits - 1) << 4 | lengthTop);
        bytes.copyFrom (&packed, static_cast<int> (fields), sizeof (packed));
    };
}

/** Lays a WAV file out as files beyond 4 GiB are, under that name: the lengths in a chunk of 64-bit sizes. */
std::function<void (juce::MemoryBlock&)> toWav64 (const char* magic)
{
    return [magic] (juce::MemoryBlock& bytes)
    {
        const auto text = std::string_view (bytes.begin(), bytes.getSize());
        const auto sizes = text.find ("JUNK"), data = text.find ("data");
        const auto dataLength = juce::ByteOrder::littleEndianInt (&bytes[data + 4]);
        const auto fields =
            inLittleEndian (bytes.getSize() - 8, 8) + inLittleEndian (dataLength, 8) + std::string (12, '\0');

        bytes.copyFrom (magic, 0, 4);
        bytes.copyFrom ("\xff\xff\xff\xff", 4, 4);
        bytes.copyFrom ("ds64", static_cast<int> (sizes), 4);
        bytes.copyFrom (fields.data(), static_cast<int> (sizes + 8), fields.size());
        bytes.copyFrom ("\xff\xff\xff\xff", static_cast<int> (data + 4), 4);
    };
}

std::string makeNoise()
{
    juce::Random random (1);
    std::string bytes (65536, '\0');
    std::ranges::generate (bytes, [&] { return static_cast<char> (random.nextInt (256)); });
    return bytes;
}

std::string readBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return { static_cast<const char*> (bytes.getData()), bytes.getSize() };
}

/** Makes the checksum of the Ogg page that begins there right again, as a damage that the page's checksum does not
    catch would leave it.
*/
void fixOggChecksum (juce::MemoryBlock& bytes, size_t page)
{
    auto* data = static_cast<uint8_t*> (bytes.getData()) + page;
    const auto numSegments = size_t { data[26] };
    const auto length = 27 + numSegments + std::accumulate (data + 27, data + 27 + numSegments, size_t { 0 });
    std::fill_n (data + 22, 4, uint8_t { 0 });
    uint32_t crc = 0;

    for (size_t index = 0; index < length; ++index)
    {
        crc ^= static_cast<uint32_t> (data[index]) << 24;

        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }

    const auto field = juce::ByteOrder::swapIfBigEndian (crc);
    std::memcpy (data + 22, &field, sizeof (field));
}

/** Flips a bit of the byte at that offset in the setup header of a Vorbis file, which holds its codebooks, and makes
    the page's checksum right.
*/
std::function<void (juce::MemoryBlock&)> damageVorbisSetup (size_t offset)
{
    return [offset] (juce::MemoryBlock& bytes)
    {
        const auto text = std::string_view (bytes.begin(), bytes.getSize());
        const auto setup = text.find ("\x05vorbis");
        bytes[setup + offset] ^= 1;
        fixOggChecksum (bytes, text.rfind ("OggS", setup));
    };
}

/** Inverts the byte at that offset in the last page's packets of a Vorbis file, which the decoder takes without
    complaint and makes into a burst, and makes the page's checksum right.
*/
std::function<void (juce::MemoryBlock&)> damageVorbisEnd (size_t offset)
{
    return [offset] (juce::MemoryBlock& bytes)
    {
        constexpr size_t segmentCountOffset = 26;
        const auto page = std::string_view (bytes.begin(), bytes.getSize()).rfind ("OggS");
        const auto packets = page + segmentCountOffset + 1 + static_cast<uint8_t> (bytes[page + segmentCountOffset]);
        bytes[packets + offset] = static_cast<char> (~bytes[packets + offset]);
        fixOggChecksum (bytes, page);
    };
}

/** Sets the position that the last page of an Ogg file gives for its end, from which the reader takes the length,
    and makes the page's checksum right.
*/
std::function<void (juce::MemoryBlock&)> moveOggEnd (int64_t position)
{
    return [position] (juce::MemoryBlock& bytes)
    {
        const auto last = std::string_view (bytes.begin(), bytes.getSize()).rfind ("OggS");
        const auto field = juce::ByteOrder::swapIfBigEndian (position);
        bytes.copyFrom (&field, static_cast<int> (last) + 6, sizeof (field));
        fixOggChecksum (bytes, last);
    };
}

/** Raises the global gain of both granules of a mono MPEG-1 frame without a checksum, which scales all that they hold
    by 2 for every 4 steps. Each gain is 8 bits, 21 bits into its granule's side information.
*/
std::string raiseGlobalGain (std::string bytes, size_t frame, uint32_t steps)
{
    constexpr size_t headerBits = 32, sharedBits = 18, granuleBits = 59, gainOffset = 21;

    for (const auto first :
         { headerBits + sharedBits + gainOffset, headerBits + sharedBits + granuleBits + gainOffset })
    {
        auto* field = reinterpret_cast<uint8_t*> (bytes.data() + frame + first / 8);
        const auto shift = 8 - first % 8;
        auto word = static_cast<uint32_t> (field[0] << 8 | field[1]);
        const auto gain = std::min (((word >> shift) & 0xff) + steps, 255u);

        word = (word & ~(0xffu << shift)) | gain << shift;
        field[0] = static_cast<uint8_t> (word >> 8);
        field[1] = static_cast<uint8_t> (word);
    }

    return bytes;
}

/** 30 ms of a sine in formats that the player does not read, Opus in Ogg and AAC in MP4, as an encoder wrote them. */
constexpr auto opusFile =
    "T2dnUwACAAAAAAAAAAAAAAAAAAAAAAIotXIBE09wdXNIZWFkAQE4AYC7AAAAAABPZ2dTAAAAAAAAAAAAAAAAAAABAAAASZW+VAEu"
    "T3B1c1RhZ3MGAAAAZmZtcGVnAQAAABQAAABlbmNvZGVyPUxhdmMgbGlib3B1c09nZ1MABNgGAAAAAAAAAAAAAAIAAAA5OanPAhcW"
    "CILiNEVFWJq34IlDZEoIMOMjIBAJTs4Io0bgL4PEZBDR+jdtbBw/MFzGfTvQ";
constexpr auto aacFile =
    "AAAAHGZ0eXBNNEEgAAACAE00QSBpc29taXNvMgAAAAhmcmVlAAAAl21kYXQBNEspqJMr7W4888dKqLWgyWNyWU2bE5V4Ft6peU0p"
    "1KdQqYkIyUKUxXGTRIxI2hgYGNmwYGRIkRs2bNgyJFLKbNm5aHABPIrabZGWRlkon488f8d/v51/bv2l6/v5ux4j47gpSlxY7PcK"
    "DwuhkWHY/lsv/LYuHYBy1QZkwmEOB8Tgae0sfANNBNwBGIG0cAAAAuJtb292AAAAbG12aGQAAAAAAAAAAAAAAAAAAAPoAAAAHgAB"
    "AAABAAAAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAACAAACMXRyYWsAAABcdGtoZAAAAAMAAAAAAAAAAAAAAAEAAAAAAAAAHgAAAAAAAAAAAAAAAQEAAAAAAQAAAAAAAAAAAAAAAAAA"
    "AAEAAAAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAACRlZHRzAAAAHGVsc3QAAAAAAAAAAQAAAB4AAAQAAAEAAAAAAaltZGlhAAAA"
    "IG1kaGQAAAAAAAAAAAAAAAAAALuAAAAJoFXEAAAAAAAtaGRscgAAAAAAAAAAc291bgAAAAAAAAAAAAAAAFNvdW5kSGFuZGxlcgAA"
    "AAFUbWluZgAAABBzbWhkAAAAAAAAAAAAAAAkZGluZgAAABxkcmVmAAAAAAAAAAEAAAAMdXJsIAAAAAEAAAEYc3RibAAAAGpzdHNk"
    "AAAAAAAAAAEAAABabXA0YQAAAAAAAAABAAAAAAAAAAAAAgAQAAAAALuAAAAAAAA2ZXNkcwAAAAADgICAJQABAASAgIAXQBUAAAAA"
    "AFcNAABXDQWAgIAFEYhW5QAGgICAAQIAAAAgc3R0cwAAAAAAAAACAAAAAgAABAAAAAABAAABoAAAABxzdHNjAAAAAAAAAAEAAAAB"
    "AAAAAwAAAAEAAAAgc3RzegAAAAAAAAAAAAAAAwAAAEUAAABFAAAABQAAABRzdGNvAAAAAAAAAAEAAAAsAAAAGnNncGQBAAAAcm9s"
    "bAAAAAIAAAAB//8AAAAcc2JncAAAAAByb2xsAAAAAQAAAAMAAAABAAAAPXVkdGEAAAA1bWV0YQAAAAAAAAAhaGRscgAAAAAAAAAA"
    "bWRpcmFwcGwAAAAAAAAAAAAAAAAIaWxzdA==";

TEST_F (PlayLoading, EveryFormatLoadsAtTheProcessorsRate)
{
    const Audio tones { generate (sine (440.0, 0.5f), 11025, 44100.0),
                        generate (sine (1000.0, 0.25f), 11025, 44100.0) };
    const Audio sixChannels { tones[0], tones[1], tones[0], tones[1], tones[0], tones[1] };

    const auto renamed = [this] (const juce::File& file, const char* name)
    {
        const auto copy = folder.getChildFile (name);
        file.moveFileTo (copy);
        return copy;
    };
    const auto written = [&] (const char* name) { return write (name, tones, 44100.0); };
    const auto pcm = [this] (const char* name, const Audio& audio, int bits)
    {
        const auto file = folder.getChildFile (name);
        const auto bytes = makePcmWav (audio, 44100, bits);
        file.replaceWithData (bytes.data(), bytes.size());
        return file;
    };

    // The names and layouts that other programs give these formats too, samples of 12 and 20 bits, and the sizes that
    // a program writing to a pipe leaves.
    for (const auto& file : { written ("a.wav"), written ("a.aiff"), written ("a.flac"), written ("a.ogg"),
                              renamed (written ("b.wav"), "b.wave"), renamed (written ("b.ogg"), "b.oga"),
                              renamed (edit (written ("c.aiff"), toAifc ("NONE")), "c.aifc"),
                              edit (written ("rf64.wav"), toWav64 ("RF64")),
                              edit (written ("bw64.wav"), toWav64 ("BW64")), pcm ("12 bits.wav", tones, 12),
                              pcm ("20 bits.wav", tones, 20), edit (pcm ("piped 16 bits.wav", tones, 16), toUnsized),
                              edit (pcm ("piped 24 bits.wav", tones, 24), toUnsized),
                              edit (pcm ("piped 6 channels.wav", sixChannels, 16), toUnsized),
                              edit (pcm ("piped 6 channels of 24 bits.wav", sixChannels, 24), toUnsized),
                              edit (written ("piped floats.wav"), toUnsized),
                              edit (write ("piped 6 channels of floats.wav", sixChannels, 44100.0), toUnsized) })
    {
        SCOPED_TRACE (file.getFileName());
        load (file);

        ASSERT_NE (shown, nullptr);
        EXPECT_EQ (shown->getNumSamples(), 12000);
        EXPECT_EQ (processor.getFileInfo().lengthInSamples, 11025);
        EXPECT_NEAR (levelAt (getChannel (*shown, 0), 440.0), 0.5f, 0.03f);
        EXPECT_NEAR (levelAt (getChannel (*shown, 1), 1000.0), 0.25f, 0.03f);
        EXPECT_GT (peak (getChannel (*shown, 1).last (48)), 0.15f) << "the converter's tail is missing";
    }

    EXPECT_EQ (numSourcesShown, 17);
}

TEST_F (PlayLoading, AnMp3LoadsWholeWhateverLengthItSeemsToHave)
{
    const auto& at128Kbits = silentMp3Frame;
    const auto at320Kbits = "\xff\xfb\xe4" + std::string (957, '\0');
    std::string frames;

    for (int count = 0; count < 49; ++count)
        frames += at128Kbits;

    // The reader guesses from the size of the file and of its first frame: too long, then too short.
    for (const auto& bytes : { at128Kbits + frames + "APETAGEX" + std::string (8000, ' '), at320Kbits + frames })
    {
        const auto file = folder.getChildFile ("a.mp3");
        file.replaceWithData (bytes.data(), bytes.size());
        load (file);

        ASSERT_NE (shown, nullptr) << errors[0];
        EXPECT_EQ (shown->getNumSamples(), 50 * 1152);
    }
}

TEST_F (PlayLoading, SamplesThatAreNotFiniteDoNoHarm)
{
    load (write ("a.wav", { { 0.5f, std::nanf (""), std::numeric_limits<float>::infinity(), -1000.0f, 1000.0f } }));

    ASSERT_NE (shown, nullptr);
    EXPECT_TRUE (std::ranges::equal (getChannel (*shown, 0), Samples { 0.5f, 0.0f, 0.0f, -1000.0f, 1000.0f }));
}

TEST_F (PlayLoading, ABadFileGivesItsErrorAndTheOldOnePlaysOn)
{
    setPlaying (true);

    const auto good = [this] (const char* name) { return write (name, { generate (noise (0.5f), 20000) }); };
    const auto cut = [&] (const char* name, size_t numBytes)
    { return edit (good (name), [=] (auto& bytes) { bytes.setSize (bytes.getSize() - numBytes); }); };
    const auto notFound = [] (const juce::File& file)
    { return std::pair { file, "Could not find file '" + file.getFullPathName() + "'" }; };
    const auto holding = [this] (const char* name, const std::string& bytes)
    {
        const auto file = folder.getChildFile (name);
        file.replaceWithData (bytes.data(), bytes.size());
        return file;
    };
    const auto renamed = [this] (const juce::File& file, const char* name)
    {
        const auto copy = folder.getChildFile (name);
        file.copyFileTo (copy);
        return copy;
    };

    const auto withPeak = [] (float value)
    {
        Samples samples (4800, 0.5f);
        samples[2400] = value;
        return samples;
    };

    const auto text = folder.getChildFile ("text.wav");
    text.replaceWithText ("This is no sound.");
    const auto opus = holding ("sine.opus", fromBase64 (opusFile));
    const auto vorbis = write ("vorbis.ogg", { generate (sine (440.0, 0.5f), 4800) });
    const juce::String corrupted = "File is corrupted", unknown = "File format unknown";

    // Fields of an AIFF file: channels, and an offset to the first frame that lies past the chunk.
    const auto bigEndian255 = juce::ByteOrder::swapIfLittleEndian (uint16_t { 255 });
    const auto bigEndianBeyond = juce::ByteOrder::swapIfLittleEndian (uint32_t { 0xfffffff0 });

    for (const auto& [file, message] :
         { notFound (folder.getChildFile ("missing.wav")),
           notFound (folder.folder),
           notFound (juce::File ("/dev/zero")),
           { text, unknown },
           { cut ("half.wav", 40000), corrupted },
           { cut ("nearly whole.wav", 8), corrupted },
           { cut ("half.aiff", 30000), corrupted },
           { cut ("half.flac", 30000), corrupted },
           { falsify (good ("long.wav"), "data", 4, 0xfffffff0), corrupted },
           { falsify (good ("empty.wav"), "data", 4, 0), corrupted },
           { falsify (good ("slow.wav"), "fmt ", 12, 1), corrupted },
           { falsify (good ("fast.wav"), "fmt ", 12, 0x7fffffff), corrupted },
           { falsify (good ("wide.wav"), "fmt ", 8, 0x10000003), corrupted },
           { falsify (good ("no channels.wav"), "fmt ", 10, uint16_t { 0 }), corrupted },
           { falsify (good ("255 channels.wav"), "fmt ", 10, uint16_t { 255 }), corrupted },
           { falsify (good ("rate 0.wav"), "fmt ", 12, 0), corrupted },
           { falsify (good ("0 bits.wav"), "fmt ", 22, uint16_t { 0 }), corrupted },
           { falsify (good ("mp3 inside.wav"), "fmt ", 8, uint16_t { 0x55 }), unknown },
           { edit (good ("a-law.aiff"), toAifc ("alaw")), unknown },
           { holding ("float over 8 bits.wav", makeWavNoise (8, makeFormatChunk (3, 1, 48000, 8))), corrupted },
           { holding ("float over 16 bits.wav", makeWavNoise (16, makeFormatChunk (3, 1, 48000, 16))), corrupted },
           { holding ("float over 24 bits.wav", makeWavNoise (24, makeFormatChunk (3, 1, 48000, 24))), corrupted },
           { holding ("extensible float over 16 bits.wav", makeWavNoise (16, makeFormatChunk (0, 1, 48000, 16, 3))),
             corrupted },
           { holding ("64-bit float.wav",
                      makeWav (makeFormatChunk (3, 1, 48000, 64) + makeChunk ("data", std::string (800, '\0')))),
             unknown },
           { holding ("two formats.wav",
                      makeWavNoise (16, makeFormatChunk (1, 2, 48000, 16) + makeFormatChunk (1, 1, 8000, 8))),
             corrupted },
           { holding ("two sounds.wav",
                      makeWav (makeFormatChunk (1, 1, 48000, 16) + makeChunk ("data", makePcmNoise (16, 20000))
                               + makeChunk ("data", makePcmNoise (16, 1000)))),
             corrupted },
           { falsify (edit (good ("longer than any file.wav"), toWav64 ("RF64")), "ds64", 8,
                      uint64_t { 0x7fffffffffffffff }),
             corrupted },
           { falsify (edit (good ("sound longer than any file.wav"), toWav64 ("RF64")), "ds64", 16,
                      uint64_t { 0x7ffffffffffffffe }),
             corrupted },
           { edit (good ("8 channels.flac"), restateFlac (48000, 8, 24)), corrupted },
           { edit (good ("2 channels.flac"), restateFlac (48000, 2, 24)), corrupted },
           { edit (good ("4 bits.flac"), restateFlac (48000, 1, 4)), corrupted },
           { edit (good ("44.1 kHz.flac"), restateFlac (44100, 1, 24)), corrupted },
           { falsify (good ("empty common.aiff"), "COMM", 4, 0), corrupted },
           { edit (good ("no encoding.aiff"), [] (auto& bytes) { bytes.copyFrom ("AIFC", 8, 4); }), corrupted },
           { edit (good ("unknown version.aiff"), toAifcOfVersion (1)), corrupted },
           { falsify (good ("255 channels.aiff"), "COMM", 8, bigEndian255), corrupted },
           { edit (falsify (good ("255 channels in aifc.aiff"), "COMM", 8, bigEndian255), toAifc ("NONE")), corrupted },
           { falsify (good ("first frame beyond.aiff"), "SSND", 8, bigEndianBeyond), corrupted },
           { edit (falsify (good ("first frame beyond in aifc.aiff"), "SSND", 8, bigEndianBeyond), toAifc ("NONE")),
             corrupted },
           { edit (good ("two sounds.aiff"), addSecondSound), corrupted },
           { write ("beyond 60 dB.wav", { withPeak (-1000.5f) }), corrupted },
           { holding ("noise.wav", std::string ("RIFF\x10\x27\0\0WAVE", 12) + makeNoise()), corrupted },
           { holding ("noise.aiff", std::string ("FORM\0\0\x27\x10"
                                                 "AIFF",
                                                 12)
                                        + makeNoise()),
             corrupted },
           { holding ("noise.flac", "fLaC" + makeNoise()), corrupted },
           { holding ("noise.ogg", "OggS" + makeNoise()), unknown },
           { holding ("noise.mp3", makeNoise()), unknown },
           { holding ("tagged noise.mp3", makeId3Tag() + makeNoise()), unknown },
           { opus, unknown },
           { renamed (opus, "opus.ogg"), unknown },
           { holding ("sine.m4a", fromBase64 (aacFile)), unknown },
           { renamed (vorbis, "vorbis.mp3"), unknown },
           { renamed (good ("a.wav"), "a wav.flac"), unknown },
           { holding ("stray header.mp3", "\xff\xfb\x90\x64" + makeSilentMp3()), unknown },
           // The decoder fails to build a codebook, and once asked again it divides by zero.
           { edit (renamed (vorbis, "early codebook.ogg"), damageVorbisSetup (1030)), corrupted },
           { edit (renamed (vorbis, "late codebook.ogg"), damageVorbisSetup (3200)), corrupted },
           // Where its first stream is one page, the reader goes back to the start before it decodes.
           { holding ("damaged chain.ogg",
                      readBytes (edit (renamed (vorbis, "first of a chain.ogg"), damageVorbisSetup (1030)))
                          + readBytes (vorbis)),
             corrupted },
           // Nearly 10 times full scale from a sine at half.
           { edit (renamed (vorbis, "burst.ogg"), damageVorbisEnd (149)), corrupted },
           // 93 minutes of silence after 2 s of sound, from a page of a few bytes.
           { edit (write ("endless.ogg", { generate (noise (0.5f), 96000) }), moveOggEnd (int64_t { 1 } << 28)),
             corrupted },
           // 24 steps louder: at +30 dBFS from a sweep at half scale.
           { holding ("burst.mp3", raiseGlobalGain (fromBase64 (encoded::lameCbr44k), 2 * 208, 24)), corrupted } })
    {
        loadConstant();
        errors.clear();
        load (file);

        EXPECT_EQ (errors.joinIntoString ("|"), message) << file.getFileName();
        EXPECT_EQ (getPath(), file.getFullPathName());

        const auto heard = hearGains (256);
        EXPECT_NEAR (heard.front(), 1.0f, 0.001f) << file.getFileName();
        EXPECT_LE (peak (heard), 1.001f) << file.getFileName();
    }

    const Audio tones { generate (sine (440.0, 0.5f), 4410), generate (sine (1000.0, 0.25f), 4410) };
    const auto flac = write ("plain.flac", tones, 44100.0);
    const auto mp3 = makeSilentMp3();

    // As some programs wrap an MP3 stream: a format chunk of MPEG Layer III at 48 kHz in stereo, then the frames.
    const auto wrapped = std::string ("RIFF\x24\x4b\0\0WAVEfmt \x10\0\0\0\x55\0\x02\0\x80\xbb\0\0\x80\x3e\0\0\x01\0\0\0"
                                      "data\0\x4b\0\0",
                                      44)
                         + mp3;

    for (const auto& file :
         { write ("plain.wav", tones, 44100.0), write ("three.wav", Audio (3, tones[0])),
           write ("plain.aiff", tones, 44100.0), flac, holding ("tagged.flac", makeId3Tag() + readBytes (flac)), vorbis,
           holding ("plain.mp3", mp3), holding ("tagged.mp3", makeId3Tag() + mp3 + "TAG" + std::string (125, ' ')),
           holding ("after a cut.mp3", makeId3Tag() + "\r\n\x12" + mp3), holding ("in riff.mp3", wrapped),
           holding ("header in a second tag.mp3", makeId3Tag() + makeId3TagHoldingAHeader() + mp3),
           holding ("tagged with a footer.mp3", makeId3TagWithFooter() + mp3) })
    {
        errors.clear();
        const auto numShownBefore = numSourcesShown;
        load (file);

        EXPECT_TRUE (errors.isEmpty()) << file.getFileName() << ": " << errors[0];
        EXPECT_EQ (numSourcesShown, numShownBefore + 1) << file.getFileName();
    }
}

TEST_F (PlayLoading, AMovedFileIsFoundBesideThePatchFirstWithOneLoadAndNoUndoStep)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto atHome = writeAudioFile (home.getChildFile ("moved.wav"), { makeRamp() });
    const auto besidePatch = write ("moved.wav", { makeRamp() });
    const auto deeper = write ("loops/moved.wav", { makeRamp() });
    processor.removeListener (this);

    for (const auto& [stored, expected] :
         { std::pair { "/Users/me/moved.wav", besidePatch }, { "D:\\Audio\\loops\\moved.wav", deeper } })
    {
        processor.document.setProperty (ids::source, stored);
        const auto patch = folder.getChildFile ("song.kivtools");
        ASSERT_TRUE (rig.processor.fileManager.saveStateToFile (patch));

        Rig other;
        other.processor.fileManager.loadStateFromFile (patch);
        auto& opened = Rig::getProcessor<Processor> (*other.processor.unitGraph.getUnits().front());

        pumpPending();
        ASSERT_TRUE (pumpUntil ([&] { return ! opened.isLoading(); }));
        const auto loaded = opened.player.getLatestSource();

        // A listener that comes late is still told.
        relocations.clear();
        opened.addListener (this);
        EXPECT_EQ (relocations, juce::Array { expected });
        EXPECT_NE (shown, nullptr);

        pumpPending();
        EXPECT_FALSE (opened.isLoading());
        EXPECT_EQ (shown, loaded);
        EXPECT_EQ (opened.document.getProperty (ids::source).toString(), expected.getFullPathName());
        EXPECT_FALSE (other.undoManager.canUndo());
    }

    EXPECT_EQ (findMovedFile ("/Users/me/moved.wav", {}), atHome);
    atHome.deleteFile();
}

TEST_F (PlayLoading, ALoadResetsTheViewAndUndoBringsTheOldFileBack)
{
    loadRamp();
    const auto first = getPath();
    processor.document.setProperty (ids::visibleOffset, 0.05);

    load (write ("second.wav", { Samples (4800, level) }));
    EXPECT_EQ (static_cast<double> (processor.document.getProperty (ids::visibleRange)), 0.1);
    EXPECT_EQ (static_cast<double> (processor.document.getProperty (ids::visibleOffset)), 0.0);
    EXPECT_EQ (rig.undoManager.getUndoDescription(), "load second.wav");

    rig.undoManager.undo();
    waitForLoad();
    EXPECT_EQ (getPath(), first);
    EXPECT_EQ (shown->getNumSamples(), length);
    EXPECT_TRUE (rig.undoManager.canRedo());
}

TEST_F (PlayLoading, EmptyingTheSourceCancelsALoad)
{
    processor.loadFile (write ("long.wav", { Samples (2'000'000, level) }, 44100.0), true);
    processor.document.getPropertyAsValue (ids::source).getValueSource().sendChangeMessage (true);
    ASSERT_TRUE (processor.isLoading());

    rig.undoManager.undo();
    processor.document.getPropertyAsValue (ids::source).getValueSource().sendChangeMessage (true);
    EXPECT_FALSE (processor.isLoading());

    pumpPending();
    EXPECT_EQ (processor.player.getLatestSource(), nullptr);
    EXPECT_TRUE (errors.isEmpty());
}

TEST_F (PlayLoading, TheOldFileFadesOutOverTheDeclickTimeBeforeTheNewOneFadesIn)
{
    const auto inverted = write ("inverted.wav", { Samples (length, -level) });
    constexpr auto declickSamples = 480.0;

    // At rate 0 a voice's own fade would never end.
    for (const auto rate : { 1.0f, 0.0f })
    {
        set ({ { ids::globalPlay, 1.0f }, { ids::declick, 0.01f }, { ids::rate, 1.0f } });
        loadIntoPlayer (unit, write ("constant.wav", { Samples (length, level) }));
        hearGains (2048);
        set ({ { ids::rate, rate } });
        hearGains (2048);

        loadIntoPlayer (unit, inverted);
        const auto heard = hearGains (2048);

        EXPECT_NEAR (heard.front(), 1.0f, 0.01f);
        EXPECT_NEAR (heard[240], 0.5f, 0.01f);
        EXPECT_NEAR (heard.back(), -rate, 0.01f);

        for (size_t i = 1; i < heard.size(); ++i)
            ASSERT_LT (std::abs (heard[i] - heard[i - 1]), 2.5 / declickSamples) << "sample " << i;
    }
}

TEST_F (PlayLoading, ASwapThatIsCalledOffFadesBackIn)
{
    set ({ { ids::globalPlay, 1.0f }, { ids::declick, 0.01f } });
    loadIntoPlayer (unit, write ("constant.wav", { Samples (length, level) }));
    hearGains (2048);

    loadIntoPlayer (unit, write ("ramp.wav", { makeRamp() }));
    hearGains (192);
    loadIntoPlayer (unit, folder.getChildFile ("missing.wav"));

    EXPECT_TRUE (follows (hearGains (512), [] (int n) { return std::min (0.6 + n / 480.0, 1.0); }));
}

juce::File writeBase64 (const juce::File& file, const char* base64)
{
    const auto bytes = fromBase64 (base64);
    file.replaceWithData (bytes.data(), bytes.size());
    return file;
}

TEST_F (PlayLoading, ASixChannelVorbisFileReachesEachSideAsTheSameWavFileDoes)
{
    // Left, right, centre, LFE, left back and right back, in the WAV order; the encoder put them in the Vorbis order.
    constexpr std::array tones { 400.0, 600.0, 800.0, 1000.0, 1200.0, 1400.0 };
    Audio wav;

    for (const auto tone : tones)
        wav.push_back (generate (sine (tone, 0.3f), 800, 8000.0));

    setPlaying (true);
    const auto hear = [this] (const juce::File& file)
    {
        load (file);
        return rig.renderBlocks (silence(), 4096 / blockSize);
    };
    const auto fromWav = hear (write ("six.wav", wav, 8000.0));
    const auto fromVorbis = hear (writeBase64 (folder.getChildFile ("six.ogg"), encoded::sixChannelVorbis));

    // The player deals the channels out to the two sides in turn.
    for (size_t side = 0; side < 2; ++side)
    {
        for (size_t channel = 0; channel < tones.size(); ++channel)
        {
            const auto level = levelAt (fromVorbis[side], tones[channel]);
            EXPECT_NEAR (level, levelAt (fromWav[side], tones[channel]), 0.05f)
                << tones[channel] << " Hz, side " << side;
            EXPECT_TRUE (channel % 2 == side ? level > 0.2f : level < 0.02f) << tones[channel] << " Hz, side " << side;
        }
    }
}

TEST_F (PlayLoading, EveryCountOfVorbisChannelsComesInTheWavOrder)
{
    // The speakers in the order that each format gives for that count (b: back, s: side).
    for (const auto& [vorbis, wav] : { std::pair { "L C R", "L R C" },
                                       { "L R Lb Rb", "L R Lb Rb" },
                                       { "L C R Lb Rb", "L R C Lb Rb" },
                                       { "L C R Lb Rb LFE", "L R C LFE Lb Rb" },
                                       { "L C R Ls Rs Cb LFE", "L R C LFE Cb Ls Rs" },
                                       { "L C R Ls Rs Lb Rb LFE", "L R C LFE Lb Rb Ls Rs" } })
    {
        SCOPED_TRACE (vorbis);
        const auto inWavOrder = juce::StringArray::fromTokens (wav, false);
        // The encoder keeps only the lowest frequencies of the LFE.
        const auto toneOf = [&] (int place) { return inWavOrder[place] == "LFE" ? 100.0 : 300.0 + 150.0 * place; };
        Audio stream;

        // Not at 44.1 or 48 kHz, where the encoder's setup for six channels leaks memory.
        constexpr double sampleRate = 32000.0;

        for (const auto& speaker : juce::StringArray::fromTokens (vorbis, false))
            stream.push_back (generate (sine (toneOf (inWavOrder.indexOf (speaker)), 0.3f), 3200, sampleRate));

        load (write ("speakers.ogg", stream, sampleRate));
        ASSERT_NE (shown, nullptr);
        ASSERT_EQ (shown->getNumChannels(), inWavOrder.size());

        for (int channel = 0; channel < inWavOrder.size(); ++channel)
            EXPECT_NEAR (dominantFrequency (getChannel (*shown, channel)), toneOf (channel), 5.0)
                << inWavOrder[channel];
    }
}

TEST_F (PlayLoading, AChainedVorbisFileLoadsWholeUnlessItsStreamsDiffer)
{
    const Audio stereo { generate (sine (440.0, 0.5f), 4800), generate (sine (1000.0, 0.25f), 4800) };
    const auto join = [&] (const char* name, const Audio& second, double sampleRate)
    {
        const auto bytes =
            readBytes (write ("first.ogg", stereo)) + readBytes (write ("second.ogg", second, sampleRate));
        const auto file = folder.getChildFile (name);
        file.replaceWithData (bytes.data(), bytes.size());
        return file;
    };

    load (join ("stereo twice.ogg", stereo, 48000.0));
    ASSERT_NE (shown, nullptr) << errors[0];
    EXPECT_EQ (shown->getNumSamples(), 2 * 4800);
    EXPECT_NEAR (levelAt (getChannel (*shown, 1).last (4800), 1000.0), 0.25f, 0.03f);

    // A later stream would be read as if it had the first one's channels and rate.
    setPlaying (true);

    for (const auto& file :
         { join ("then mono.ogg", { stereo[0] }, 48000.0), join ("then slower.ogg", stereo, 24000.0) })
    {
        loadConstant();
        errors.clear();
        load (file);

        EXPECT_EQ (errors.joinIntoString ("|"), "File is corrupted") << file.getFileName();
        EXPECT_NEAR (hearGains (256).front(), 1.0f, 0.001f) << file.getFileName();
    }
}

TEST_F (PlayLoading, AVorbisFileThatLostPagesPlaysWhatIsLeft)
{
    // Noise fills the pages, and the tone tells that the sound is there.
    constexpr int numSamples = 4 * 48000;
    auto sound = generate (noise (0.25f), numSamples);
    std::ranges::transform (sound, generate (sine (440.0, 0.5f), numSamples), sound.begin(), std::plus());
    const auto bytes = readBytes (write ("whole.ogg", { sound }));
    std::vector<size_t> pages;

    for (auto page = bytes.find ("OggS"); page != std::string::npos; page = bytes.find ("OggS", page + 1))
        pages.push_back (page);

    // The three headers take the first two pages.
    ASSERT_GE (pages.size(), 8u);
    const auto middle = pages[pages.size() / 2], next = pages[pages.size() / 2 + 1];
    auto failsItsChecksum = bytes;
    failsItsChecksum[(middle + next) / 2] ^= 0x10;

    load (folder.getChildFile ("whole.ogg"));
    ASSERT_NE (shown, nullptr);
    const std::vector whole (getChannel (*shown, 0).begin(), getChannel (*shown, 0).end());

    for (const auto& [name, damaged, length] :
         { std::tuple { "bad checksum.ogg", failsItsChecksum, numSamples },
           { "lost page.ogg", bytes.substr (0, middle) + bytes.substr (next), numSamples },
           { "cut short.ogg", bytes.substr (0, (middle + next) / 2), 0 } })
    {
        SCOPED_TRACE (name);
        const auto file = folder.getChildFile (name);
        file.replaceWithData (damaged.data(), damaged.size());
        errors.clear();
        const auto numShownBefore = numSourcesShown;
        load (file);

        ASSERT_EQ (numSourcesShown, numShownBefore + 1) << errors[0];
        const auto loaded = getChannel (*shown, 0);

        if (length != 0)
            EXPECT_EQ (loaded.size(), static_cast<size_t> (length));
        else
            EXPECT_LT (loaded.size(), static_cast<size_t> (numSamples * 3 / 4));

        // Before the damage and after it.
        EXPECT_NEAR (levelAt (loaded.first (4800), 440.0), 0.5f, 0.05f);
        EXPECT_NEAR (levelAt (loaded.subspan (loaded.size() * 3 / 4, 4800), 440.0), 0.5f, 0.05f);

        // What follows the lost page keeps its place, so that a loop or a region over it still fits the sound.
        if (length != 0)
            EXPECT_TRUE (std::ranges::equal (loaded.subspan (loaded.size() * 3 / 4, 4800),
                                             std::span (whole).subspan (whole.size() * 3 / 4, 4800)));
    }
}

TEST_F (PlayLoading, AFullScaleSoundEncodedAtALowRateLoadsWithItsOvershoot)
{
    setPlaying (true);

    for (const auto& [name, base64] : { std::pair { "square.mp3", encoded::fullScaleSquareMp3 },
                                        { "noise.mp3", encoded::fullScaleNoiseMp3 },
                                        { "square.ogg", encoded::fullScaleSquareVorbis },
                                        { "noise.ogg", encoded::fullScaleNoiseVorbis } })
    {
        SCOPED_TRACE (name);
        errors.clear();
        const auto numShownBefore = numSourcesShown;
        load (writeBase64 (folder.getChildFile (name), base64));

        ASSERT_EQ (numSourcesShown, numShownBefore + 1) << errors[0];
        EXPECT_GT (peak (getChannel (*shown, 0)), 1.0f);
        EXPECT_GT (peak (rig.renderBlocks (silence(), 4096 / blockSize)[0]), 0.5f);
    }
}

/** What the MP3 files of the encoded fixtures hold: 0.1 s of a sweep from 100 Hz to 2 kHz at half scale, whose every
    part is unlike the others, so that it matches itself only where it lines up.
*/
Samples makeChirp (double sampleRate)
{
    constexpr double seconds = 0.1, fromHertz = 100.0, sweep = (2000.0 - fromHertz) / seconds;
    Samples samples (static_cast<size_t> (sampleRate * seconds));

    for (size_t index = 0; index < samples.size(); ++index)
    {
        const auto time = static_cast<double> (index) / sampleRate;
        samples[index] =
            0.5f
            * static_cast<float> (std::sin (2.0 * std::numbers::pi * (fromHertz * time + 0.5 * sweep * time * time)));
    }

    return samples;
}

/** How many samples later than the reference the heard samples line up with it best, within a reach of the guess. */
int findLag (SampleSpan heard, SampleSpan reference, int guess)
{
    constexpr int reach = 64;
    auto best = std::pair { -std::numeric_limits<double>::infinity(), guess };

    for (int lag = guess - reach; lag <= guess + reach; ++lag)
    {
        auto sum = 0.0;

        for (size_t index = 0; index < reference.size(); ++index)
            if (const auto at = static_cast<std::ptrdiff_t> (index) + lag; at >= 0 && at < std::ssize (heard))
                sum += static_cast<double> (heard[static_cast<size_t> (at)]) * reference[index];

        best = std::max (best, std::pair { sum, lag });
    }

    return best.second;
}

TEST_F (PlayLoading, AnMp3WithItsEncodersTagStartsAndEndsAsItsSourceDid)
{
    // Without a tag the player keeps all that the decoder gives: whole frames, with the encoder's delay and the
    // decoder's before the sound. Of two files joined, the first one's tag tells only where the sound starts.
    constexpr int untaggedDelay = 576 + 529, ofTheSource = 0;
    const auto lame = fromBase64 (encoded::lameCbr44k);
    const auto joined = lame + fromBase64 (encoded::lameUntagged44k);

    // A tag whose delay was changed and its checksum not plays as no tag does, though the decoder still skips its
    // frame.
    auto falseGaps = lame;
    falseGaps[falseGaps.find ("LAME") + 21] = '\x7f';

    for (const auto& [name, bytes, sampleRate, delay, numSamples] :
         { std::tuple { "lame cbr.mp3", fromBase64 (encoded::lameCbr44k), 44100.0, 0, ofTheSource },
           { "lame vbr.mp3", fromBase64 (encoded::lameVbr48k), 48000.0, 0, ofTheSource },
           { "ffmpeg mpeg 2.mp3", fromBase64 (encoded::ffmpeg22k), 22050.0, 0, ofTheSource },
           { "lame mpeg 2.5.mp3", fromBase64 (encoded::lameCbr8k), 8000.0, 0, ofTheSource },
           { "untagged.mp3", fromBase64 (encoded::lameUntagged44k), 44100.0, untaggedDelay, 5 * 1152 },
           { "untagged mpeg 2.5.mp3", fromBase64 (encoded::lameUntagged8k), 8000.0, untaggedDelay, 4 * 576 },
           { "joined.mp3", joined, 44100.0, 0, 10 * 1152 - untaggedDelay },
           { "behind two tags.mp3", makeId3Tag() + makeId3Tag() + lame, 44100.0, 0, ofTheSource },
           { "behind a header in a second tag.mp3", makeId3Tag() + makeId3TagHoldingAHeader() + lame, 44100.0, 0,
             ofTheSource },
           { "behind a footer.mp3", makeId3TagWithFooter() + lame, 44100.0, 0, ofTheSource },
           { "ffmpeg behind another tag.mp3", makeId3TagWithFooter() + fromBase64 (encoded::ffmpeg22k), 22050.0, 0,
             ofTheSource },
           { "false gaps.mp3", falseGaps, 44100.0, untaggedDelay, 5 * 1152 } })
    {
        SCOPED_TRACE (name);
        load (write ("source.wav", { makeChirp (sampleRate) }, sampleRate));
        const auto source = shown;
        const auto file = folder.getChildFile (name);
        file.replaceWithData (bytes.data(), bytes.size());
        load (file);
        ASSERT_NE (shown, nullptr) << errors.joinIntoString ("|");
        ASSERT_NE (shown, source);

        const auto ratio = rig.processor.getSampleRate() / sampleRate;
        const auto expectedLag = juce::roundToInt (delay * ratio);

        EXPECT_EQ (findLag (getChannel (*shown, 0), getChannel (*source, 0), expectedLag), expectedLag);
        EXPECT_EQ (shown->getNumSamples(),
                   numSamples == ofTheSource ? source->getNumSamples() : static_cast<int> (numSamples * ratio));
    }
}

TEST_F (PlayLoadingThreads, FilesAreSwappedWhilePlayingAndFreedOnTheMessageThread)
{
    const std::array files { write ("a.wav", { makeRamp() }),
                             write ("b.flac", Audio (3, Samples (300, level)), 44100.0) };
    set ({ { ids::globalPlay, 1.0f }, { ids::active[1], 1.0f }, { ids::fade, 0.5f }, { ids::declick, 0.01f } });
    load (files[0]);

    const std::weak_ptr first = shown;
    const Rig::AudioThread audio (rig);

    for (size_t turn = 1; turn < 24; ++turn)
    {
        loadIntoPlayer (unit, files[turn % 2]);
        audio.waitForBlocks (static_cast<int> (turn % 3));
        EXPECT_LE (processor.player.playheads[1].getState().window.end, length * fixedOne);
    }

    EXPECT_TRUE (pumpUntil ([&] { return first.expired(); }));
    EXPECT_EQ (numSourcesShown, 24);
}
} // namespace
} // namespace kiv::play
