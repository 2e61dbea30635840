#pragma once

#include "engine/UnitProcessorWrapper.h"
#include "support/Signals.h"

namespace kiv::test
{
/** In the format that the extension names, with the most bits that it has: a WAV file holds the floats unchanged. */
juce::File writeAudioFile (const juce::File& file, const Audio& audio, double sampleRate = 48000.0);

/** Has a sample player load the file, and delivers messages until it has or has failed. */
void loadIntoPlayer (common::UnitProcessorWrapper& player, const juce::File& file);
} // namespace kiv::test
