/*
 * Plays one pass through a window of the sample, block by block, in either direction. The signed
 * step is the distance per output sample, and startOffset is where in the block the voice begins,
 * which is 0 after its first render. In render, findEnd and findAudible settle which samples
 * sound, computeGains combines the window's fades, a glide after a change of region and the
 * voice's own ramp, and only then do ramp and position move on. So update and findLoopPoint have
 * to be called before the render of the same block.
 */
#include "units/play/Voice.h"

#include "core/dsp/Float4Math.h"
#include "units/play/Resampling.h"

namespace kiv::play
{
namespace
{
/** How many steps cover a distance; for more than a block holds, one more than that. */
int countSteps (FixedPoint distance, FixedPoint stride) noexcept
{
    if (distance <= 0)
        return 0;

    // Rounds up: a distance of 10 with a stride of 4 takes 3 steps. The comparison comes first, so
    // that a huge quotient never reaches the cast to int.
    return distance > stride * blockSize ? blockSize + 1 : static_cast<int> ((distance + stride - 1) / stride);
}

/** The progress of a fade over the samples of a block. It is complete from 1 on. */
struct FadeLine
{
    FadeLine (FixedPoint distance, FixedPoint step, FixedPoint fadeLength) noexcept
    {
        // Moving backwards, a fade can begin within the block, so the lowest point that the block
        // reaches decides. At 150 in a fade of 100, a block that goes back by 64 gets to 86 and
        // needs the line.
        if (fadeLength <= 0 || distance + std::min<FixedPoint> (step * blockSize, 0) >= fadeLength)
            return;

        const auto scale = 1.0 / static_cast<double> (fadeLength);
        first = static_cast<float> (static_cast<double> (distance) * scale);
        slope = static_cast<float> (static_cast<double> (step) * scale);
        complete = false;
    }

    Float4 at (Float4 sample) const noexcept { return first + sample * slope; }

    float first = 1.0f, slope = 0.0f;
    bool complete = true;
};

Float4 shapeFade (Float4 progress, float exponent) noexcept
{
    auto eased = min (max (progress, 0.0f), 1.0f);

    if (exponent != 1.0f)
    {
        // An exponent this large is already a step, and unlike infinity it leaves a complete fade at 1.
        constexpr float steepest = 1.0e30f, inaudible = 1.0e-20f;
        // The logarithm needs a value above 0, which the floor provides.
        eased = vectorExp2 (std::min (exponent, steepest) * vectorLog2 (max (eased, inaudible)));
        eased = whereLess (eased, inaudible, 0.0f, eased);
    }

    return (2.0f - eased) * eased;
}

/** Sets each gain to what the function gives for its sample number and its present value, four at a time. */
template <typename Function>
void transformGains (Block& gains, Function function) noexcept
{
    Float4 sample (0.0f, 1.0f, 2.0f, 3.0f);

    for (size_t i = 0; i < blockSize; i += Float4::size, sample += static_cast<float> (Float4::size))
        function (sample, Float4::load (&gains[i])).store (&gains[i]);
}
} // namespace

void Voice::start (const Region& region, FixedPoint startPosition, FixedPoint fadeInLength, int offset) noexcept
{
    *this = {};
    // The voice keeps copies, so a later change of region reaches it only through update.
    window = region.window;
    envelope = region.envelope;
    position = startPosition;
    startOffset = offset;
    ramp = VoiceRamp::fadingIn (fadeInLength);
    startedOutside = ! window.contains (position);
    active = fresh = window.start < window.end;
}

void Voice::fadeOut (FixedPoint length) noexcept
{
    if (length < fixedOne)
        active = false;

    if (active)
        ramp.fadeOut (length);
}

void Voice::update (const Region& region) noexcept
{
    const auto inside = region.window.contains (position);
    const auto oldOffset = position - window.start, newOffset = position - region.window.start;
    const auto soundsAlone = envelope.isBetweenOverlaps (oldOffset) && region.envelope.isBetweenOverlaps (newOffset);

    // A voice that is still on its way to the window has no pass to cut off, so it takes any
    // region. Others must lie inside the new window and outside the overlaps of both envelopes.
    if (! active || ! (startedOutside || (inside && soundsAlone)))
        return;

    if (inside)
    {
        startedOutside = false;

        // Compares the gains at the same position under both envelopes. Only a difference needs a
        // glide, which starts from the old gain.
        if (const auto oldGain = envelope.getGain (oldOffset); oldGain != region.envelope.getGain (newOffset))
            glideFrom = oldGain;
    }

    window = region.window;
    envelope = region.envelope;
}

FixedPoint Voice::getBlockEnd (FixedPoint step) const noexcept
{
    const auto end = position + (blockSize - startOffset) * step;
    return step > 0 ? std::min (end, window.end) : step < 0 ? std::max (end, window.start) : end;
}

// In a window from 0 to 1000 with a loop length of 800 and an overlap of 200, the next pass is due
// at 800 going forwards and at 200 going backwards.
std::optional<int> Voice::findLoopPoint (FixedPoint step) const noexcept
{
    const auto distance =
        step > 0 ? window.start + envelope.loopLength - position : position - (window.start + envelope.getOverlap());

    if (step == 0 || distance <= 0)
        return {};

    const auto sample = startOffset + countSteps (distance, std::abs (step));
    // A point right at the end of the block counts as this block's. The next block then starts
    // with a distance of 0 and does not report it again.
    return sample <= blockSize ? std::optional (sample) : std::nullopt;
}

// Counts from the voice's first sample in this block, unlike findLoopPoint, which counts from the
// start of the block. A fade-out ends the voice if it runs out before the edge does.
std::optional<int> Voice::findEnd (FixedPoint step) const noexcept
{
    if (step == 0)
        return {};

    const auto toEdge = step > 0 ? window.end - position : position - window.start;
    const auto count = countSteps (ramp.fadesOut ? std::min (toEdge, ramp.getRemaining()) : toEdge, std::abs (step));
    return startOffset + count <= blockSize ? std::optional (count) : std::nullopt;
}

juce::Range<int> Voice::findAudible (const Source& source, FixedPoint step, int count) const noexcept
{
    // The window may be left over from a longer source.
    const Window readable { window.start,
                            std::min (window.end, (source.getNumSamples() - Region::interpolationSamples) * fixedOne) };
    auto first = 0;

    // The position moves in a straight line, so trimming both ends finds the whole readable
    // stretch. If nothing is readable, first meets count and the range is empty.
    while (first < count && ! readable.contains (position + first * step))
        ++first;

    while (first < count && ! readable.contains (position + (count - 1) * step))
        --count;

    return { first, count };
}

void Voice::computeGains (Block& gains, FixedPoint step, int first, int count) const noexcept
{
    const auto offset = position + first * step - window.start;
    const auto exponent = envelope.easingExponent;
    // Both fades belong to places in the window, not to the direction of play: going backwards,
    // the rise falls and the fall rises. The gains start at the first audible sample, hence the
    // shift by first.
    const FadeLine rise (offset, step, envelope.fadeIn), fall (envelope.windowLength - offset, -step, envelope.fadeOut);

    gains.fill (1.0f);

    if (! rise.complete || ! fall.complete)
        transformGains (gains, [=] (Float4 n, Float4) { return shapeFade (min (rise.at (n), fall.at (n)), exponent); });

    if (glideFrom)
    {
        // The share is of the full count, including the skipped samples: with 64 samples, sample
        // 16 still has three quarters of the old gain.
        const auto share = 1.0f / static_cast<float> (count), skipped = static_cast<float> (first), from = *glideFrom;
        transformGains (gains,
                        [=] (Float4 n, Float4 gain) { return gain + (from - gain) * (1.0f - (n + skipped) * share); });
    }

    if (ramp.applies())
    {
        const auto stride = std::abs (step);
        const auto own = ramp.fadesOut ? FadeLine (ramp.getRemaining() - first * stride, -stride, ramp.length)
                                       : FadeLine (ramp.position + first * stride, stride, ramp.length);
        // The lower gain wins. A product would make the sound dip where the ramp and the window's
        // fade coincide.
        transformGains (gains, [=] (Float4 n, Float4 gain) { return min (gain, shapeFade (own.at (n), exponent)); });
    }
}

int Voice::render (Source& source, FixedPoint step) noexcept
{
    const auto end = findEnd (step);
    const auto count = end.value_or (blockSize - startOffset);
    lastGain = 0.0f;

    if (const auto audible = findAudible (source, step, count); ! audible.isEmpty())
    {
        const auto first = audible.getStart();
        const auto numAudible = static_cast<size_t> (audible.getLength());

        Block gains;
        computeGains (gains, step, first, count);
        addResampled (source, position + first * step, step, gains, static_cast<size_t> (startOffset + first),
                      numAudible);
        lastGain = gains[numAudible - 1];
    }

    ramp.advance (count * std::abs (step));
    // getBlockEnd still needs startOffset, so this comes before the exchange below. The result of
    // that is blockSize for a voice that plays on.
    position = getBlockEnd (step);
    startedOutside = startedOutside && ! window.contains (position);
    glideFrom.reset();
    active = ! end;
    fresh = false;
    return std::exchange (startOffset, 0) + count;
}
} // namespace kiv::play
