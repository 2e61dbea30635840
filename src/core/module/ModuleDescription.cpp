/*
 * Accepts a layout whose main input and output have the same, nonzero channel count.
 */
#include "core/module/ModuleDescription.h"

namespace kiv
{
bool hasMatchingChannels (const juce::AudioProcessor::BusesLayout& layout)
{
    return layout.getMainOutputChannels() > 0 && layout.getMainInputChannels() == layout.getMainOutputChannels();
}
} // namespace kiv
