#pragma once

#include "engine/RecordingQueue.h"
#include "patch/FileManager.h"

namespace kiv::common
{
/** Records the blocks that it is given to WAV files, and lists the recordings made since it was created.
    Message thread, except for process; the files are written on a thread of its own.
*/
struct RecordProcessor final : StaticAudioProcessor
{
    struct Recording
    {
        juce::String file;

        /** Seconds; 0 until the recording stops. */
        float duration = 0.0f;

        bool inProgress = true;
        bool unseen = true;

        /** The disk did not take everything. Set when the recording stops. */
        bool incomplete = false;
    };

    struct RecordListener
    {
        virtual ~RecordListener() = default;

        /** A recording started, stopped, was renamed, removed or seen. */
        virtual void recordingsChanged() {}
        virtual void recorderPrepared() {}
    };

    RecordProcessor (Globals& globals, FileManager& fileManager);
    ~RecordProcessor() override;

    const juce::String getName() const override { return "Record"; }
    Document& getDocument() override { return document; }
    FileManager& getFileManager() const noexcept { return fileManager; }

    /** Another rate or channel count ends a running recording. */
    void prepare (float sampleRate) override;
    void process (IOBlocks buffers, juce::MidiBuffer& midi) override;

    /** 0 until it is prepared. */
    int getNumChannels() const noexcept { return prepared.numInputs; }

    /** Starts a new file in the recording folder. A failure changes nothing and leaves no file. */
    Error startRecording();
    void stopRecording();
    bool isRecording() const noexcept { return writer != nullptr; }

    /** The current patch's name and the time, as in "Drones 5 Jan 2025 9.07.wav". */
    juce::String makeRecordingFileName (juce::Time time = juce::Time::getCurrentTime()) const;

    // Of the running recording, or else of the last one.
    std::int64_t getSamplesRecorded() const noexcept { return samplesRecorded; }
    float getRecordedSeconds() const noexcept;

    /** Whether audio was lost because the disk was too slow or full. */
    bool hasLostAudio() const noexcept { return lostAudio; }

    /** Oldest first. */
    const juce::Array<Recording>& getRecordings() const noexcept { return recordings; }
    void markRecordingsSeen();

    /** Renames the file, keeping its folder and its extension. */
    Error renameRecording (const juce::String& file, const juce::String& newName);

    /** Takes a finished recording off the list and moves its file, if it is still there, to the trash. */
    Error trashRecording (const juce::String& file);

    void addRecordListener (RecordListener* listener) { listeners.add (listener); }
    void removeRecordListener (RecordListener* listener) { listeners.remove (listener); }

private:
    std::unique_ptr<RecordingQueue> makeWriter (const juce::File& file);
    void replaceWriter (std::unique_ptr<RecordingQueue> next);

    FileManager& fileManager;
    Document document;
    ProcessorSettings prepared;

    std::atomic<std::int64_t> samplesRecorded { 0 };
    std::atomic<bool> lostAudio { false };

    juce::TimeSliceThread writerThread { "Recorder" };
    juce::SpinLock writerLock;
    std::unique_ptr<RecordingQueue> writer;

    juce::Array<Recording> recordings;
    juce::ListenerList<RecordListener> listeners;
};
} // namespace kiv::common
