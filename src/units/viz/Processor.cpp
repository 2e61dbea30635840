/*
 * Silences the deselected inputs in place, then hands the sum and the inputs to the meters, scopes
 * and spectra. The audio thread runs process; the selections and the pause come from outside it
 * and cross over through channelMask, the trigger channel of the scopes and the paused flag.
 */
#include "units/viz/Processor.h"

#include "core/dsp/Channels.h"
#include "units/viz/Description.h"

namespace kiv::viz
{
namespace
{
constexpr float historySeconds = 10.0f;
constexpr int numScopeLevels = 14;
constexpr int sumChannel = 0;

/** Further channels share the bits of the first ones. */
constexpr size_t bitsInMask = 64;
} // namespace

Processor::Processor (ProcessorSettings settings, Document& unitDocument)
    : document (unitDocument),
      numChannels (settings.numInputs),
      scopeTrigger (document, settings.sampleRate),
      scopes (settings.sampleRate, numChannels + 1, static_cast<int> (settings.sampleRate * historySeconds),
              numScopeLevels),
      levelMeters (settings.sampleRate, numChannels + 1),
      spectrumAnalyzer (document, settings.sampleRate, numChannels + 1),
      correlationMeter (numChannels, settings.sampleRate),
      channelSelection (document.getPropertyAsValue (ids::channelEnabled)),
      triggerSelection (document.getPropertyAsValue (ids::scopeTriggerChannel)),
      analysisBlocks (static_cast<size_t> (numChannels + 1))
{
    // A juce::Value tells only of later changes, so the selections are also read once here.
    channelSelection.addListener (this);
    triggerSelection.addListener (this);
    document.addListener (this);
    readSelections();
}

Processor::~Processor() { document.removeListener (this); }

void Processor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    // Stands before the pause check, so deselected inputs stay silent during a pause, and before
    // the measurements, so they add nothing to the sum.
    muteDeselected (buffers.inputs);

    if (paused)
        return;

    fillAnalysisBlocks (buffers.inputs);
    levelMeters.process (analysisBlocks);
    feedScopes();
    spectrumAnalyzer.pushBlock (analysisBlocks);
    correlationMeter.process (buffers.inputs);
}

void Processor::setPaused (bool shouldPause)
{
    // When a pause ends, the flag still holds process back here, so the next block is pushed after
    // the restart.
    if (! shouldPause)
        spectrumAnalyzer.restartFrames();

    paused = shouldPause;
}

void Processor::muteDeselected (std::span<Block> channels) const noexcept
{
    // Read once, so all channels of a block obey the same selection. A mask of 5, binary 101,
    // keeps channels 0 and 2 and mutes 1.
    const auto mask = channelMask.get();

    for (size_t channel = 0; channel < channels.size(); ++channel)
        if (((mask >> (channel % bitsInMask)) & 1) == 0)
            channels[channel].fill (0.0f);
}

void Processor::fillAnalysisBlocks (std::span<const Block> inputs) noexcept
{
    const auto sum = std::span (analysisBlocks).first (1);
    // The sum starts from silence, or it would pile up from block to block. Input n then becomes
    // channel n + 1, which leaves room for at most numChannels inputs.
    clearChannels (sum);
    mixChannels (inputs, sum);
    std::ranges::copy (inputs, analysisBlocks.begin() + 1);
}

void Processor::feedScopes() noexcept
{
    // Every channel gets its block before a picture can be published, since the trigger's instant
    // lies within this block.
    for (int channel = 0; channel <= numChannels; ++channel)
        scopes.append (channel, analysisBlocks[static_cast<size_t> (channel)]);

    // The patch may have been made with more channels.
    const auto chosen = scopes.triggerChannel.load();
    const auto channel = chosen >= 0 && chosen <= numChannels ? chosen : sumChannel;

    if (const auto age = scopeTrigger.process (analysisBlocks[static_cast<size_t> (channel)]))
        scopes.publish (*age);
}

void Processor::readSelections()
{
    // The cast to unsigned keeps the bits, so a stored -1 selects every channel.
    channelMask = static_cast<uint64_t> (static_cast<juce::int64> (channelSelection.getValue()));
    scopes.triggerChannel = static_cast<int> (triggerSelection.getValue());
}
} // namespace kiv::viz
