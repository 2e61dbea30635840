/*
 * Feeds samples into one min-max pyramid per channel and copies their views into a table that
 * displays read under a spin lock. Appending alone shows nothing: a publish must follow, which
 * both push overloads do themselves. The writer just tries the lock, so it never waits for a
 * display.
 */
#include "core/dsp/ScopesProcessor.h"

namespace kiv
{
// The table is sized from the clamped member numLevels, which is declared before views and so is
// initialised first.
ScopesProcessor::ScopesProcessor (float rate, int numChannels, int size, int levels,
                                  MinMaxPyramid::SampleRing sampleRing)
    : sampleRate (rate), numLevels (std::max (levels, 1)), views (static_cast<size_t> (numChannels * numLevels))
{
    pyramids.reserve (static_cast<size_t> (numChannels));

    for (int channel = 0; channel < numChannels; ++channel)
        pyramids.emplace_back (size, numLevels, sampleRing);

    refreshViews (0);
}

void ScopesProcessor::append (int channel, std::span<const float> samples) noexcept
{
    pyramids[static_cast<size_t> (channel)].push (samples);
}

void ScopesProcessor::publish (FixedPoint originOffset) noexcept
{
    // Skipping loses no appended samples: they are in the pyramids for the next publication.
    if (! viewsLock.tryEnter())
        return;

    refreshViews (originOffset);
    viewsLock.exit();
    notifier.notify();
}

void ScopesProcessor::push (std::span<const Block> channels, int numSamples) noexcept
{
    if (numSamples <= 0)
        return;

    for (size_t channel = 0; channel < std::min (channels.size(), pyramids.size()); ++channel)
        pyramids[channel].push (std::span (channels[channel]).first (static_cast<size_t> (numSamples)));

    publish();
}

void ScopesProcessor::push (const float* const* channels, int startSample, int numSamples) noexcept
{
    if (numSamples <= 0)
        return;

    for (int channel = 0; channel < getNumChannels(); ++channel)
        append (channel, { channels[channel] + startSample, static_cast<size_t> (numSamples) });

    publish();
}

void ScopesProcessor::clear() noexcept
{
    for (auto& pyramid : pyramids)
        pyramid.clear();

    notifier.notify();
}

// Channels in turn, levels within each, as Reader indexes them: with 3 levels, channel 1's level 2
// is at 1 * 3 + 2 = 5.
void ScopesProcessor::refreshViews (FixedPoint originOffset) noexcept
{
    auto view = views.begin();

    for (const auto& pyramid : pyramids)
        for (int level = 0; level < numLevels; ++level)
            *view++ = pyramid.getView (level, originOffset);
}
} // namespace kiv
