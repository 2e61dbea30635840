#pragma once

#include "core/document/Document.h"
#include "units/play/Source.h"

namespace kiv::play
{
/** Keeps up to a minute of the unit's input. Each take overwrites the one before. Message thread unless noted. */
struct Recorder : Nocopy
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** The waveform grows while the take runs; fedLength is the number of samples in it. */
        virtual void recordingStarted (ScopesProcessor&, const std::atomic<int>& /*fedLength*/) {}
        virtual void recordingFinished (const std::shared_ptr<Source>&) {}
    };

    struct Delegate
    {
        virtual ~Delegate() = default;

        /** Audio thread. A take that is not accepted is offered again in the next block. */
        virtual bool recordingReady (const std::shared_ptr<Source>&) noexcept = 0;
    };

    Recorder (const ProcessorSettings&, Delegate&);

    /** Audio thread, in every block. */
    void process (std::span<const Block> inputs, bool shouldRecord) noexcept;

    // Any thread.
    bool isRecording() const noexcept { return recording; }
    int getRecordedLength() const noexcept { return recordedLength; }

    /** Changes whenever a take begins. */
    int getTakeNumber() const noexcept { return takeNumber; }

    /** Null before the first take and during one. */
    std::shared_ptr<Source> getFinishedTake() const;

    /** Writes the take of this number as a 32-bit WAV file. It fails, and leaves an existing file as it was, when
        another take has begun since or the file cannot be written.
    */
    Error saveTake (const juce::File&, int number);

    /** A listener that joins during a take hears of its start at once. */
    void addListener (Listener*);
    void removeListener (Listener* listener) { listeners.remove (listener); }

    const ProcessorSettings settings;

    /** In samples. */
    const int capacity;

private:
    bool tryToBeginTake() noexcept;
    void store (std::span<const Block> inputs) noexcept;
    void finishTake() noexcept;
    void announce();
    void feedScopes();
    std::optional<juce::AudioBuffer<float>> copyTake (int number);

    Delegate& delegate;
    juce::ListenerList<Listener> listeners;
    const std::shared_ptr<Source> recordedSource;
    const std::span<float* const> buffer;

    /** Held while the message thread reads the samples. No take begins meanwhile. */
    juce::SpinLock readLock;

    std::atomic<bool> recording { false };
    std::atomic<int> recordedLength { 0 }, takeNumber { 0 }, fedLength { 0 };
    bool takeAwaitsDelegate = false;
    int fedTake = 0, announcedTake = 0;

    Notifier notifier;
    Notifier::TimerListener poller { 30, { &notifier } };
    juce::TimedCallback scopesFeeder { [this] { feedScopes(); } };
};
} // namespace kiv::play
