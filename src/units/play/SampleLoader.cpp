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
    stopThread (-1);
    cancelPendingUpdate();
}

Error SampleLoader::start (juce::AudioFormatManager& formats)
{
    if (auto error = audioFile.open (formats, file))
        return error;

    info = audioFile.getInfo();

    if (const auto length = getConvertedLength (info.lengthInSamples);
        ! RateConverter::supports (getRatio()) || length < 1.0 || length > Source::maxNumSamples)
        return AudioFile::corruptedMessage;

    return startThread() ? Error() : "Could not start reading file '" + file.getFullPathName() + "'";
}

double SampleLoader::getConvertedLength (int64_t numSamples) const noexcept
{
    // Multiplied first, so that a whole result is not rounded to just below itself.
    return std::floor (static_cast<double> (numSamples) * settings.sampleRate / info.sampleRate);
}

void SampleLoader::run()
{
    try
    {
        // Nothing touches this memory before there is audio for it, so a header that lies about the length costs none.
        juce::AudioBuffer<float> samples (info.numChannels,
                                          static_cast<int> (getConvertedLength (info.lengthInSamples)));

        if (readInto (samples))
            if (auto scopes = makeScopes (samples))
                result = std::make_shared<Source> (settings, std::move (samples), std::move (scopes));
    }
    catch (const std::bad_alloc&)
    {
        result = nullptr;
    }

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

    // The length in the header may have been an estimate.
    const auto length = static_cast<int> (getConvertedLength (audioFile.getNumRead()));
    samples.setSize (info.numChannels, length, true, false, true);

    for (auto& converter : converters)
        converter.padTo (static_cast<size_t> (length));

    return length > 0;
}

std::unique_ptr<ScopesProcessor> SampleLoader::makeScopes (const juce::AudioBuffer<float>& samples) const
{
    const auto length = samples.getNumSamples();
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

    if (! finished.exchange (false))
        return;

    if (result != nullptr)
        delegate.loadingFinished (std::move (result));
    else
        delegate.loadingFailed (AudioFile::corruptedMessage);
}
} // namespace kiv::play
