/*
 * Records the input into one buffer that is allocated up front and used again for each take. The
 * audio thread begins, fills and ends takes in process and signals the notifier; the poller then
 * runs announce, which feeds the waveform and tells the listeners. Atomics carry the state between
 * the threads, and readLock keeps a new take from overwriting samples that are being read. The
 * audio thread merely tries that lock, so a reader delays the next take instead of blocking the
 * audio.
 */
#include "units/play/Recorder.h"

#include "core/SafeWrite.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace kiv::play
{
namespace
{
constexpr float capacitySeconds = 60.0f;
constexpr int feedIntervalMs = 33;

std::shared_ptr<Source> makeEmptyTake (const ProcessorSettings& settings, int capacity)
{
    juce::AudioBuffer<float> samples (settings.numInputs, capacity);

    // Written now, so that the audio thread is not the first to touch the pages.
    samples.clear();
    // Later writes go through raw pointers, which do not touch the buffer's clear flag. While that
    // is set, the buffer's own methods may treat the contents as silence.
    samples.setNotClear();

    // At 48 kHz the capacity is 2,880,000 samples, whose log2 is about 21.46, which gives 21
    // levels.
    const auto numLevels = static_cast<int> (std::ceil (std::log2 (capacity) - 1.0));
    auto scopes = std::make_unique<ScopesProcessor> (settings.sampleRate, settings.numInputs, capacity, numLevels);
    auto take = std::make_shared<Source> (settings, std::move (samples), std::move (scopes));
    take->numSamples = 0;
    return take;
}

bool writeWav (juce::OutputStream& file, const juce::AudioBuffer<float>& samples, double sampleRate)
{
    constexpr int floatBits = 32;
    auto stream = borrowStream (file);

    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.get(), sampleRate, static_cast<unsigned> (samples.getNumChannels()), floatBits, {}, 0));

    if (writer == nullptr)
        return false;

    // The writer owns the stream once it exists. When none could be made, the stream stays with
    // its first holder, so it must not be released before the check.
    stream.release();
    return writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples());
}
} // namespace

// The initialisers build on each other in the order of the members' declaration: the capacity
// needs the settings, the take needs both, and the buffer points into the take's samples.
Recorder::Recorder (const ProcessorSettings& processorSettings, Delegate& takeReceiver)
    : settings (processorSettings),
      capacity (std::max (static_cast<int> (settings.sampleRate * capacitySeconds), 1)),
      delegate (takeReceiver),
      recordedSource (makeEmptyTake (settings, capacity)),
      buffer (recordedSource->samples.getArrayOfWritePointers(), static_cast<size_t> (settings.numInputs))
{
    poller.onChange = [this] { announce(); };
}

void Recorder::process (std::span<const Block> inputs, bool shouldRecord) noexcept
{
    // If the lock is taken, nothing is stored and the next block tries again, so the take starts a
    // little late. A full buffer does not end a take; that happens when shouldRecord goes off.
    if (shouldRecord && (recording || tryToBeginTake()))
        store (inputs);
    else if (recording)
        finishTake();

    // A take that finishTake could not hand over is offered again here, first in the same block
    // and then once in each block until it is accepted.
    if (takeAwaitsDelegate)
        takeAwaitsDelegate = ! delegate.recordingReady (recordedSource);
}

bool Recorder::tryToBeginTake() noexcept
{
    const juce::SpinLock::ScopedTryLockType attempt (readLock);

    if (! attempt.isLocked())
        return false;

    recording = true;
    recordedLength = 0;
    // Changed under the lock, so a number that copyTake has checked stays valid while it copies.
    ++takeNumber;
    notifier.notify();
    return true;
}

void Recorder::store (std::span<const Block> inputs) noexcept
{
    const auto length = recordedLength.load();
    // With 10 samples of room left, the first 10 of the block are kept; after that the count is 0.
    const auto count = std::min (capacity - length, blockSize);

    for (size_t channel = 0; channel < std::min (inputs.size(), buffer.size()); ++channel)
        std::copy_n (inputs[channel].begin(), count, buffer[channel] + length);

    // Published after the copy, so that a reader on another thread finds samples written up to the
    // length it sees.
    recordedLength = length + count;
}

void Recorder::finishTake() noexcept
{
    // The length must be in place before recording goes off, because from then on getFinishedTake
    // hands out the source.
    recordedSource->numSamples = recordedLength.load();
    takeAwaitsDelegate = ! delegate.recordingReady (recordedSource);
    recording = false;
    notifier.notify();
}

std::shared_ptr<Source> Recorder::getFinishedTake() const
{
    return recordedLength > 0 && ! recording ? recordedSource : nullptr;
}

void Recorder::addListener (Listener* listener)
{
    listeners.add (listener);

    // The poller may still have to announce this take, so a listener can hear of the same start
    // twice.
    if (recording)
        listener->recordingStarted (*recordedSource->scopes, fedLength);
}

void Recorder::announce()
{
    const auto take = getTakeNumber();

    if (recording)
    {
        scopesFeeder.startTimer (feedIntervalMs);
        // Fed before the listeners are called, so that they get the waveform and length of this
        // take and not of the last one.
        feedScopes();
        listeners.call (&Listener::recordingStarted, *recordedSource->scopes, fedLength);
    }
    else if (std::exchange (announcedTake, take) != take)
    {
        scopesFeeder.stopTimer();
        // Picks up what was recorded after the timer's last tick.
        feedScopes();
        listeners.call (&Listener::recordingFinished, recordedSource);
    }
}

void Recorder::feedScopes()
{
    const juce::SpinLock::ScopedLockType held (readLock);
    auto& scopes = *recordedSource->scopes;

    if (const auto take = getTakeNumber(); std::exchange (fedTake, take) != take)
    {
        fedLength = 0;
        scopes.clear();
    }

    // A running take may grow meanwhile, but only behind this length. With 1000 samples fed and
    // 2400 recorded, 1400 are pushed from 1000 on.
    const auto length = getRecordedLength();
    const auto alreadyFed = fedLength.exchange (length);
    scopes.push (buffer.data(), alreadyFed, length - alreadyFed);
}

std::optional<juce::AudioBuffer<float>> Recorder::copyTake (int number)
{
    const juce::SpinLock::ScopedLockType held (readLock);

    // Before the first take the number 0 would match, so the second test is needed as well.
    if (number != takeNumber || getFinishedTake() == nullptr)
        return {};

    juce::AudioBuffer<float> copy (settings.numInputs, recordedLength);

    for (int channel = 0; channel < copy.getNumChannels(); ++channel)
        copy.copyFrom (channel, 0, buffer[static_cast<size_t> (channel)], copy.getNumSamples());

    return copy;
}

Error Recorder::saveTake (const juce::File& file, int number)
{
    // A copy, so that a slow disk does not hold up the next take.
    const auto take = copyTake (number);

    if (! take)
        return "The recording was not saved, because a new one has started.";

    if (! writeFileSafely (file, [&] (auto& stream) { return writeWav (stream, *take, settings.sampleRate); }))
        return "Could not write file '" + file.getFullPathName() + "'";

    return {};
}
} // namespace kiv::play
