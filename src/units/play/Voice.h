#pragma once

#include "units/play/Region.h"
#include "units/play/Source.h"
#include "units/play/VoiceRamp.h"

namespace kiv::play
{
/** One pass of a playhead through its window. Audio thread only. */
struct Voice
{
    /** Begins at this sample of the block. A voice with an empty window stays silent. */
    void start (const Region&, FixedPoint startPosition, FixedPoint fadeInLength, int offset) noexcept;

    /** Over less than a sample, it ends the voice at once. */
    void fadeOut (FixedPoint length) noexcept;

    /** Adopts a changed region, unless that would cut the pass off or upset a crossfade. */
    void update (const Region&) noexcept;

    /** The sample of this block at which the next pass is due, if it is. The step is signed. */
    std::optional<int> findLoopPoint (FixedPoint step) const noexcept;

    /** Adds the rest of the block to the source's scratch blocks. Returns the sample before which it stopped. */
    int render (Source&, FixedPoint step) noexcept;

    bool active = false;

    /** It has been started and has not been rendered since. */
    bool fresh = false;

    /** It began outside its window and has not reached it yet. */
    bool startedOutside = false;

    /** Where it reads next. */
    FixedPoint position = 0;

    VoiceRamp ramp;

    /** Of the last sample, without the playhead's gain. */
    float lastGain = 0.0f;

private:
    FixedPoint getBlockEnd (FixedPoint step) const noexcept;
    std::optional<int> findEnd (FixedPoint step) const noexcept;
    juce::Range<int> findAudible (const Source&, FixedPoint step, int count) const noexcept;
    void computeGains (Block& gains, FixedPoint step, int first, int count) const noexcept;

    Window window;
    Envelope envelope;
    int startOffset = 0;

    /** The gain before the region changed, which the next block leaves smoothly. */
    std::optional<float> glideFrom;
};
} // namespace kiv::play
