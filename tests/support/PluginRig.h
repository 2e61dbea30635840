#pragma once

#include "plugin/Processor.h"
#include "support/FakeDialogs.h"
#include "support/Signals.h"

namespace kiv::test
{
/** Plays the samples on every input in host blocks of these sizes, over and over, and returns the first output.
    The MIDI goes into the first block.
*/
Samples playInBlocks (juce::AudioProcessor& processor, const Samples& input, const std::vector<int>& blockSizes,
                      const juce::MidiBuffer& midi = {});

juce::MemoryBlock saveState (juce::AudioProcessor& processor);
void restoreState (juce::AudioProcessor& processor, const juce::MemoryBlock& state);

/** A stereo plug-in instance in this process, prepared for blocks of 64 samples at 48 kHz. Message thread. */
struct PluginRig
{
    PluginRig();

    /** Appends the unit and returns its document. */
    Document& addUnit (const juce::Identifier& type);

    /** Plays a level of 1 for longer than any glide or hold takes, and returns where the output ends. */
    float settle (const juce::MidiBuffer& midi = {});

    plugin::Processor processor;
    FakeDialogs& user = FakeDialogs::installIn (processor.fileManager);
};
} // namespace kiv::test
