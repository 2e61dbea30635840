#pragma once

#include "core/dsp/LevelMeters.h"
#include "core/dsp/ScopesProcessor.h"
#include "core/module/ModuleProcessor.h"
#include "units/viz/CorrelationMeterProcessor.h"
#include "units/viz/ScopeTriggerProcessor.h"
#include "units/viz/SpectrumAnalyzerProcessor.h"

namespace kiv::viz
{
/** The analyser: mutes the inputs that are not selected, passes the others as they are, and measures them.

    The meters, scopes and spectra have one channel more than the unit: their channel 0 is the sum of the inputs.
*/
struct Processor final : ModuleProcessor, private Document::Listener, private juce::Value::Listener
{
    Processor (ProcessorSettings, Document&);
    ~Processor() override;

    void process (IOBlocks, juce::MidiBuffer&) override;

    /** Freezes every measurement; the audio still passes. Message thread. */
    void setPaused (bool);
    bool isPaused() const noexcept { return paused; }

    Document& document;
    const int numChannels;

    // What the editor shows. The trigger channel of the scopes follows the document by itself.
    ScopeTriggerProcessor scopeTrigger;
    ScopesProcessor scopes;
    LevelMeters levelMeters;
    SpectrumAnalyzerProcessor spectrumAnalyzer;
    CorrelationMeterProcessor correlationMeter;

private:
    void muteDeselected (std::span<Block> channels) const noexcept;
    void fillAnalysisBlocks (std::span<const Block> inputs) noexcept;
    void feedScopes() noexcept;

    void readSelections();
    void valueChanged (juce::Value&) override { readSelections(); }

    /** A value tells of a load only later, and by then a muted channel would have sounded. */
    void documentLoaded (Document&) override { readSelections(); }

    juce::Value channelSelection, triggerSelection;
    RTValue<uint64_t> channelMask;
    std::atomic<bool> paused { false };
    DynArray<Block> analysisBlocks;
};
} // namespace kiv::viz
