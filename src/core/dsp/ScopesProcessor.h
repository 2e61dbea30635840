#pragma once

#include "core/dsp/MinMaxPyramid.h"
#include "core/realtime/Notifier.h"

#include <juce_core/juce_core.h>

namespace kiv
{
/** The history of several channels, for waveform displays.

    One thread at a time writes (the audio thread may: it never waits or allocates here) and publishes
    the moment that displays are to show. Displays read that moment through a Reader.
*/
struct ScopesProcessor : Nocopy
{
    /** Holds the published views still; publications are skipped while it lives. Not for the audio thread. */
    struct Reader
    {
        explicit Reader (const ScopesProcessor& source) noexcept : scopes (source), lock (source.viewsLock) {}

        const MinMaxPyramid::View& getView (int channel, int level) const noexcept
        {
            return scopes.views[static_cast<size_t> (channel * scopes.numLevels + level)];
        }

    private:
        const ScopesProcessor& scopes;
        const juce::SpinLock::ScopedLockType lock;
    };

    /** The size is the length of the history in samples. */
    ScopesProcessor (float sampleRate, int numChannels, int size, int numLevels,
                     MinMaxPyramid::SampleRing sampleRing = {});

    float getSampleRate() const noexcept { return sampleRate; }
    int getNumChannels() const noexcept { return static_cast<int> (pyramids.size()); }
    int getNumLevels() const noexcept { return numLevels; }

    /** For the writing thread, which may read back what it appended. */
    MinMaxPyramid& getPyramid (int channel) noexcept { return pyramids[static_cast<size_t> (channel)]; }

    /** Adds to one channel without publishing. */
    void append (int channel, std::span<const float> samples) noexcept;

    /** Shows the history as it is now, anchored that many samples before its newest one. Skipped while a Reader lives.
     */
    void publish (FixedPoint originOffset = 0) noexcept;

    /** Appends to every channel, and publishes if there was anything to append. */
    void push (std::span<const Block> channels, int numSamples = blockSize) noexcept;
    void push (const float* const* channels, int startSample, int numSamples) noexcept;

    /** Silences the history at once, whatever its size, and tells the displays. It counts as writing. */
    void clear() noexcept;

    /** Raised after a publication or a clear; the owner of a display may raise it to have it redrawn. */
    Notifier notifier;

    /** The channel on which the owner triggers, if it does. Displays write it; the owner checks its range. */
    std::atomic<int> triggerChannel { 0 };

private:
    void refreshViews (FixedPoint originOffset) noexcept;

    const float sampleRate;
    const int numLevels;
    DynArray<MinMaxPyramid> pyramids;
    DynArray<MinMaxPyramid::View> views;
    juce::SpinLock viewsLock;
};
} // namespace kiv
