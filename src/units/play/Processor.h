#pragma once

#include "core/module/DryWetMixer.h"
#include "units/play/GarbageCollector.h"
#include "units/play/Player.h"
#include "units/play/Recorder.h"
#include "units/play/RecordingFade.h"
#include "units/play/Relocation.h"
#include "units/play/SampleLoader.h"

namespace kiv::play
{
/** The sample player: it plays the file that its document names, or the last take of its recorder.
    Message thread, except for process.
*/
struct Processor : ModuleProcessor,
                   private juce::Value::Listener,
                   private SampleLoader::Delegate,
                   private Recorder::Listener,
                   private Recorder::Delegate
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** A file begins to load. The file is empty when the unit no longer has one. */
        virtual void fileChanged (const juce::File&, const FileInfo&) {}

        /** The progress, from 0 to 1, is kept up to date and lives as long as the processor. */
        virtual void loadingStarted (double& /*progress*/) {}

        /** Null before every change, and when there is nothing to show. */
        virtual void sourceChanged (const std::shared_ptr<Source>&) {}

        /** What was playing plays on. */
        virtual void loadingFailed (const juce::String& /*message*/) {}

        virtual void fileRelocated (const juce::File& /*missing*/, const juce::File& /*found*/) {}
    };

    Processor (ProcessorSettings, Document&, const juce::File& patchFile);
    ~Processor() override;

    void process (IOBlocks, juce::MidiBuffer&) override;

    /** Tells the listener at once of a running load, the last error, an unseen relocation and the latest source. */
    void addListener (Listener*);
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** One undo step. With resetVisibleRange the overview shows the whole file once it has loaded. */
    void loadFile (const juce::File&, bool resetVisibleRange);

    /** Writes the take that the recorder gave this number and makes the file the source. A failure changes nothing. */
    Error saveTake (const juce::File&, int takeNumber);

    /** Switches every playhead and the recorder off. Each playhead will begin again at its start position. */
    void stopAll();

    /** The file that the document names, whether or not it could be loaded. */
    const juce::File& getCurrentFile() const noexcept { return currentFile; }
    const FileInfo& getFileInfo() const noexcept { return fileInfo; }
    bool isLoading() const noexcept { return loader != nullptr; }

    /** The user has been told of the relocation, so later listeners need not be. */
    void clearRelocation() { relocation.reset(); }

    Document& document;
    juce::AudioFormatManager formatManager;
    const ProcessorSettings settings;

    /** The patch's file when the unit was built; it may be empty. */
    const juce::File patchFile;

    Recorder recorder;
    Player player;

private:
    void stopRecordingWithTransport() noexcept;
    void renderPlayback (IOBlocks) noexcept;

    void forgetFile();
    void showTake (const std::shared_ptr<Source>&);
    void relocateIfMissing (const juce::String& path);
    void startLoading();

    void valueChanged (juce::Value&) override;
    void loadingProgressed (double progress) override { loadingProgress = progress; }
    void loadingFinished (std::shared_ptr<Source>) override;
    void loadingFailed (const juce::String& message) override;
    void recordingStarted (ScopesProcessor&, const std::atomic<int>&) override;
    void recordingFinished (const std::shared_ptr<Source>&) override;
    bool recordingReady (const std::shared_ptr<Source>&) noexcept override;

    juce::ListenerList<Listener> listeners;
    juce::Value sourceValue;

    DryWetMixer mixer;
    ModulatedParameter& globalPlay;
    ModulatedParameter::Reader recordReader;
    bool lastGlobalPlay = false;
    RecordingFade recordingFade;
    DynArray<Block> playback;

    GarbageCollector<Source> garbageCollector;

    /** The text of the source that was last acted on. Empty after loadFile, which loads even the same path anew. */
    std::optional<juce::String> handledPath;

    juce::File currentFile;
    FileInfo fileInfo;
    Error lastError;
    std::optional<Relocation> relocation;
    bool resetVisibleRangeOnLoad = false;
    double loadingProgress = 0.0;
    std::unique_ptr<SampleLoader> loader;
};
} // namespace kiv::play
