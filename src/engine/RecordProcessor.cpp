/*
 * Records the processor's input to 32-bit WAV files. The audio thread pushes blocks into a queue
 * that works with a writer thread, while starting, stopping and managing the files happen outside
 * the audio callback. The two sides share the writer, guarded by a spin lock that the audio thread
 * only tries. Failures from the queue and from the file stream meet in one flag, which marks the
 * recording as incomplete when it stops.
 */
#include "engine/RecordProcessor.h"

#include "core/Trash.h"

namespace kiv::common
{
namespace
{
constexpr int bitsPerSample = 32;
constexpr std::size_t streamBufferBytes = 32768;

/** The encoder overlooks some failed writes, so its stream has to notice them. */
struct WatchedStream final : juce::FileOutputStream
{
    WatchedStream (const juce::File& path, std::atomic<bool>& failureFlag)
        : FileOutputStream (path, streamBufferBytes), failed (failureFlag)
    {
    }

    ~WatchedStream() override
    {
        // Up to 32768 bytes may still wait in the buffer, so a full disk may show only here. The
        // base class would flush too, but after the last chance to set the flag.
        flush();

        // A stream that never got a byte out, such as one that failed to open, does not count: the
        // flag may belong to another recording that is still running.
        if (getStatus().failed() && getPosition() > 0)
            failed = true;
    }

    bool write (const void* data, size_t size) override
    {
        const auto written = FileOutputStream::write (data, size);

        if (! written)
            failed = true;

        return written;
    }

    std::atomic<bool>& failed;
};

juce::File findUnusedFile (const juce::File& firstChoice)
{
    auto file = firstChoice;

    // If "take.wav" exists, this tries "take_2.wav", then "take_3.wav", and so on.
    for (int number = 2; file.exists(); ++number)
        file = firstChoice.getSiblingFile (firstChoice.getFileNameWithoutExtension() + "_" + juce::String (number)
                                           + firstChoice.getFileExtension());

    return file;
}

/** Not getChildFile, which takes a name that starts with a tilde for a path of its own. */
juce::File inFolder (const juce::String& folder, const juce::String& name)
{
    return juce::File::addTrailingSeparator (folder) + name;
}
} // namespace

RecordProcessor::RecordProcessor (Globals& globals, FileManager& files)
    : fileManager (files), document (*this, globals, "record", {}, {})
{
}

RecordProcessor::~RecordProcessor() { stopRecording(); }

void RecordProcessor::prepare (float sampleRate)
{
    const ProcessorSettings settings { sampleRate, getTotalNumInputChannels(), getTotalNumOutputChannels() };

    if (settings != prepared)
    {
        // A file's rate and channel count are fixed when it is created. Stopping must come before
        // the new settings are stored, because the duration is worked out from the old rate: 96000
        // samples at 48000 Hz are 2 seconds, but would pass for 1 at 96000 Hz.
        stopRecording();
        prepared = settings;
    }

    listeners.call (&RecordListener::recorderPrepared);
}

void RecordProcessor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    // The audio thread must not wait. It misses the lock only while the writer is being swapped,
    // and then skips that block.
    const juce::SpinLock::ScopedTryLockType lock (writerLock);

    if (! lock.isLocked() || writer == nullptr)
        return;

    // A block that the queue refuses is not counted, so the duration covers only what was
    // accepted.
    if (writer->push (buffers.inputs))
        samplesRecorded += kiv::blockSize;
    else
        lostAudio = true;
}

Error RecordProcessor::startRecording()
{
    if (const auto rate = juce::roundToInt (prepared.sampleRate);
        getNumChannels() == 0 || ! juce::WavAudioFormat().getPossibleSampleRates().contains (rate))
        return "Cannot record " + juce::String (getNumChannels()) + " channels at " + juce::String (rate) + " Hz.";

    const auto file = findUnusedFile (inFolder (fileManager.getRecordingDirectory(), makeRecordingFileName()));
    auto newWriter = makeWriter (file);

    if (newWriter == nullptr)
    {
        // A failed attempt can leave an empty file behind. The name was unused a moment ago, so no
        // earlier recording is deleted.
        file.deleteFile();
        return "The recording folder does not exist or is not writeable.";
    }

    // The new writer exists by now, so a failure above leaves a running recording alone. The
    // counters are reset after the old recording has read them and before the audio thread can
    // reach the new writer.
    stopRecording();
    samplesRecorded = 0;
    lostAudio = false;
    replaceWriter (std::move (newWriter));

    // Added at the end, where stopRecording and trashRecording look for the running recording.
    recordings.add ({ file.getFullPathName() });
    listeners.call (&RecordListener::recordingsChanged);
    return {};
}

std::unique_ptr<RecordingQueue> RecordProcessor::makeWriter (const juce::File& file)
{
    if (! writerThread.isThreadRunning() && ! writerThread.startThread())
        return {};

    auto stream = std::make_unique<WatchedStream> (file, lostAudio);

    if (! stream->openedOk())
        return {};

    const auto rate = juce::roundToInt (prepared.sampleRate);
    std::unique_ptr<juce::AudioFormatWriter> wavWriter (juce::WavAudioFormat().createWriterFor (
        stream.get(), rate, static_cast<unsigned> (getNumChannels()), bitsPerSample, {}, 0));

    if (wavWriter == nullptr)
        return {};

    // The WAV writer owns the stream only if it was created, so the pointer is let go after the
    // null check; until then an early return closes the file.
    stream.release();
    return std::make_unique<RecordingQueue> (std::move (wavWriter), writerThread);
}

void RecordProcessor::stopRecording()
{
    if (! isRecording())
        return;

    // Goes first, so that the sample count is final and failures met while closing the file are in
    // the flag before both are read below.
    replaceWriter (nullptr);

    auto& recording = recordings.getReference (recordings.size() - 1);
    recording.duration = getRecordedSeconds();
    recording.inProgress = false;
    recording.incomplete = lostAudio;
    listeners.call (&RecordListener::recordingsChanged);
}

void RecordProcessor::replaceWriter (std::unique_ptr<RecordingQueue> next)
{
    {
        const juce::SpinLock::ScopedLockType lock (writerLock);
        std::swap (writer, next);
    }

    // By now this holds the old writer. Closing it can take a while, and doing so under the lock
    // would make the audio thread skip blocks.
    next.reset();
}

float RecordProcessor::getRecordedSeconds() const noexcept
{
    // Divides as double because a float counts samples exactly only up to 16777216, about 350
    // seconds at 48000 Hz. The test for 0 also avoids dividing by a rate that was never set.
    return samplesRecorded > 0 ? static_cast<float> (static_cast<double> (samplesRecorded) / prepared.sampleRate)
                               : 0.0f;
}

juce::String RecordProcessor::makeRecordingFileName (juce::Time time) const
{
    const auto patchName = fileManager.getCurrentFile().getFileNameWithoutExtension();

    // Colons are not allowed in Windows file names. The time has no seconds, so a second recording
    // of the same patch within a minute gets the same name and relies on findUnusedFile for a
    // number.
    return (patchName.isEmpty() ? "recording" : patchName) + " "
           + time.toString (true, true, false, true).replaceCharacter (':', '.') + ".wav";
}

void RecordProcessor::markRecordingsSeen()
{
    for (auto& recording : recordings)
        recording.unseen = false;

    listeners.call (&RecordListener::recordingsChanged);
}

Error RecordProcessor::renameRecording (const juce::String& file, const juce::String& newName)
{
    const juce::File source (file);
    const auto fileName = newName + source.getFileExtension();
    const auto target = inFolder (source.getParentDirectory().getFullPathName(), fileName);
    // The last comparison catches names that juce::File reads differently when it parses the path.
    const auto isPlainName =
        newName.trim().isNotEmpty() && ! newName.containsAnyOf ("/\\") && target.getFileName() == fileName;

    // Needed before the move, since moveFileTo replaces a file that is already there.
    if (isPlainName && target.exists())
        return "File \"" + fileName + "\" already exists.";

    if (! isPlainName || ! source.moveFileTo (target))
        return "Couldn't change file name.";

    for (auto& recording : recordings)
        if (recording.file == source.getFullPathName())
            recording.file = target.getFullPathName();

    listeners.call (&RecordListener::recordingsChanged);
    return {};
}

Error RecordProcessor::trashRecording (const juce::String& file)
{
    const juce::File trashed (file);
    // The running recording has to stay: its file is still being written, and stopRecording will
    // fill in the last entry of the list.
    const auto isRunning = isRecording() && recordings.getLast().file == file;

    if (isRunning || ! moveToTrash (trashed))
        return "Couldn't move the file to the trash.";

    recordings.removeIf ([&] (const Recording& recording) { return recording.file == trashed.getFullPathName(); });
    listeners.call (&RecordListener::recordingsChanged);
    return {};
}
} // namespace kiv::common
