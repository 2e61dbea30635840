#pragma once

#include "units/play/Source.h"
#include "units/play/files/AudioFile.h"

namespace kiv::play
{
/** Reads one file and converts it to the processor's rate, on a thread of its own. Destroying it cancels the load.
    Message thread.
*/
struct SampleLoader : private juce::Thread, private juce::AsyncUpdater
{
    using FileInfo = play::FileInfo;

    /** Exactly one of the last two is called, once, and may destroy the loader. */
    struct Delegate
    {
        virtual ~Delegate() = default;

        virtual void loadingProgressed (double progress) = 0;
        virtual void loadingFinished (std::shared_ptr<Source>) = 0;
        virtual void loadingFailed (const juce::String& message) = 0;
    };

    SampleLoader (const juce::File&, const ProcessorSettings&, Delegate&);
    ~SampleLoader() override;

    /** Checks the file and starts the thread. After an error the delegate hears nothing. */
    Error start (juce::AudioFormatManager&);

    /** Once it has started. */
    const FileInfo& getFileInfo() const noexcept { return info; }

private:
    void run() override;
    void handleAsyncUpdate() override;

    double getRatio() const noexcept { return settings.sampleRate / info.sampleRate; }
    std::optional<int> getConvertedLength (int64_t numSamples) const noexcept;
    std::shared_ptr<Source> load();
    bool readInto (juce::AudioBuffer<float>&);
    std::unique_ptr<ScopesProcessor> makeScopes (const juce::AudioBuffer<float>&) const;

    const juce::File file;
    const ProcessorSettings settings;
    Delegate& delegate;
    AudioFile audioFile;
    FileInfo info;

    std::atomic<double> progress { 0.0 };

    /** Hands the result over; a null one is a failure. */
    std::atomic<bool> finished { false };
    std::shared_ptr<Source> result;
};
} // namespace kiv::play
