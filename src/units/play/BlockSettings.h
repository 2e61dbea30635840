#pragma once

#include "core/dsp/Buffers.h"
#include "core/modulation/ReaderGroup.h"
#include "units/play/Region.h"

namespace kiv::play
{
/** What one playhead's parameters come to for one block. */
struct BlockSettings
{
    Region region;

    /** The start parameter, a fraction of the region. */
    float start = 0.0f;

    /** In semitones, without the rate. */
    float pitch = 0.0f;

    /** Source samples for each output sample; negative in reverse. */
    float speed = 1.0f;

    float gain = 0.0f, spread = 0.0f;
    FixedPoint declickLength = 0;
    bool play = false, loop = false;

    FixedPoint getStartPosition() const noexcept { return region.getPosition (start); }

    // In reverse a pass meets its fades the other way round.
    FixedPoint getLeadingFade() const noexcept
    {
        return speed >= 0.0f ? region.envelope.fadeIn : region.envelope.fadeOut;
    }
    FixedPoint getTrailingFade() const noexcept
    {
        return speed >= 0.0f ? region.envelope.fadeOut : region.envelope.fadeIn;
    }
};

/** A playhead's own readers, of the shared parameters too, so that a polyadic source moves each playhead apart. */
struct PlayheadReaders : ReaderGroup
{
    PlayheadReaders (Document&, size_t index);

    /** Brings the settings of the last block up to date. Audio thread. */
    void update (BlockSettings&, const ProcessorSettings&, int numSourceSamples) noexcept;

private:
    Reader &start, &pitch, &gain, &globalGain, &rate, &position, &duration, &fade, &declick, &slant, &easing, &spread,
        &globalPlay, &play, &loop;

    std::optional<Region::Settings> lastRegionSettings;
};
} // namespace kiv::play
