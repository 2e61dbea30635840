/*
 * Loads a sample in the background and reports to a delegate on the message thread. start opens
 * the file and settles the file info before the thread exists, so the thread can read it without a
 * lock. The thread measures the file, converts it chunk by chunk and builds the waveform from the
 * result. Progress and result travel back through atomics and an asynchronous update, in which the
 * delegate is called.
 */
#include "units/play/SampleLoader.h"

#include "units/play/RateConverter.h"

namespace kiv::play
{
namespace
{
constexpr int chunkSamples = 4096;
}

SampleLoader::SampleLoader (const juce::File& fileToLoad, const ProcessorSettings& processorSettings,
                            Delegate& receiver)
    : Thread ("play::SampleLoader " + fileToLoad.getFileName()),
      file (fileToLoad),
      settings (processorSettings),
      delegate (receiver)
{
}

SampleLoader::~SampleLoader()
{
    // Waits without a time limit. The thread can trigger updates until it ends, so cancelling them
    // has to come second.
    stopThread (-1);
    cancelPendingUpdate();
}

Error SampleLoader::start (juce::AudioFormatManager& formats)
{
    if (auto error = audioFile.open (formats, file))
        return error;

    info = audioFile.getInfo();

    // An early check on the length that the file states. load decides by the measured one.
    if (! RateConverter::supports (getRatio()) || ! getConvertedLength (info.lengthInSamples))
        return AudioFile::corruptedMessage;

    return startThread() ? Error() : "Could not start reading file '" + file.getFullPathName() + "'";
}

/** Nothing if a source cannot be that short or that long. */
std::optional<int> SampleLoader::getConvertedLength (int64_t numSamples) const noexcept
{
    // Multiplied first, so that a whole result is not rounded to just below itself.
    const auto length = std::floor (static_cast<double> (numSamples) * settings.sampleRate / info.sampleRate);
    // One sample taken from 96 kHz to 48 kHz would be half a sample, which is floored to 0 and
    // refused.
    return length >= 1.0 && length <= Source::maxNumSamples ? std::optional (static_cast<int> (length)) : std::nullopt;
}

std::shared_ptr<Source> SampleLoader::load()
{
    // A measurement without a value becomes 0, which getConvertedLength refuses, so it ends like
    // an empty file.
    const auto length = getConvertedLength (audioFile.measure ([this] { return threadShouldExit(); }).value_or (0));

    if (! length)
        return nullptr;

    // Nothing touches this memory before there is audio for it, so a header that lies about the length costs none.
    juce::AudioBuffer<float> samples (info.numChannels, *length);
    auto scopes = readInto (samples) ? makeScopes (samples) : nullptr;
    return scopes != nullptr ? std::make_shared<Source> (settings, std::move (samples), std::move (scopes)) : nullptr;
}

void SampleLoader::run()
{
    try
    {
        result = load();
    }
    catch (const std::bad_alloc&)
    {
        result = nullptr;
    }

    // Set only after the result is written, since handleAsyncUpdate reads the result as soon as it
    // sees this flag.
    finished = true;
    triggerAsyncUpdate();
}

bool SampleLoader::readInto (juce::AudioBuffer<float>& samples)
{
    juce::AudioBuffer<float> chunk (info.numChannels, chunkSamples);
    std::vector<RateConverter> converters;

    for (int channel = 0; channel < info.numChannels; ++channel)
        converters.emplace_back (
            getRatio(), std::span (samples.getWritePointer (channel), static_cast<size_t> (samples.getNumSamples())));

    while (! audioFile.isFinished())
    {
        const auto count = audioFile.readNext (chunk);

        if (! count || threadShouldExit())
            return false;

        const auto* const* channel = chunk.getArrayOfReadPointers();

        for (auto& converter : converters)
            if (! converter.convert ({ *channel++, static_cast<size_t> (*count) }, audioFile.isFinished()))
                return false;

        progress = audioFile.getProgress();
        triggerAsyncUpdate();
    }

    // AudioBuffer does not clear what it allocates, so an end that the converters did not reach
    // would hold garbage.
    for (auto& converter : converters)
        converter.silenceRest();

    return true;
}

std::unique_ptr<ScopesProcessor> SampleLoader::makeScopes (const juce::AudioBuffer<float>& samples) const
{
    const auto length = samples.getNumSamples();
    // 4096 samples give 13 levels and 5000 give 14. The length is at least 1 here, so the
    // logarithm is never negative.
    const auto numLevels = static_cast<int> (std::ceil (std::log2 (length) + 1.0));
    auto scopes = std::make_unique<ScopesProcessor> (settings.sampleRate, info.numChannels, length, numLevels);

    for (int start = 0; start < length; start += chunkSamples)
    {
        if (threadShouldExit())
            return nullptr;

        scopes->push (samples.getArrayOfReadPointers(), start, std::min (chunkSamples, length - start));
    }

    return scopes;
}

void SampleLoader::handleAsyncUpdate()
{
    delegate.loadingProgressed (progress);

    // The update for an earlier chunk may already find the flag set. The exchange keeps the update
    // that follows from delivering a second time.
    if (! finished.exchange (false))
        return;

    // The delegate may destroy the loader in either call, so no member may be touched afterwards.
    if (result != nullptr)
        delegate.loadingFinished (std::move (result));
    else
        delegate.loadingFailed (AudioFile::corruptedMessage);
}
} // namespace kiv::play
