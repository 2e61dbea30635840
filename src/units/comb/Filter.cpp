/*
 * Turns the parameters of one comb filter into coefficients, and those into work for its
 * waveguides. For each block, update follows the switch, reads and publishes the values and renews
 * the coefficients if they changed; addTasks then hands out pointers to the coefficients and
 * waveguides. So update has to come first, and the filter must not move or change until the tasks
 * have been processed.
 */
#include "units/comb/Filter.h"

#include "core/dsp/Channels.h"
#include "core/dsp/Notes.h"
#include "units/comb/Description.h"

namespace kiv::comb
{
namespace
{
const juce::NormalisableRange<float>& getRange (const ModulatedParameter::Reader& reader)
{
    return reader.getParameter().getNormalisableRange();
}
} // namespace

Filter::Readers::Readers (Document& document, size_t index)
    : ReaderGroup (document),
      pitch (add (ids::pitch[index])),
      decay (add (ids::decay[index])),
      gain (add (ids::gain[index])),
      decayScale (add (ids::decayScale)),
      transpose (add (ids::transpose)),
      damping (add (ids::damping)),
      inharmonicity (add (ids::inharmonicity)),
      position (add (ids::position)),
      spread (add (ids::spread)),
      globalGain (add (ids::globalGain)),
      predelay (add (ids::predelay))
{
}

DisplayValues Filter::Readers::read (float rate) noexcept
{
    // A filter's own values meet the bank-wide ones here: notes and decibels add, seconds are
    // scaled. A pitch of 60 with a transposition of -12 gives note 48.
    return { .pitchNote = pitch.read (rate) + transpose.read (rate),
             .decaySeconds = decay.read (rate) * decayScale.read (rate),
             .gainDecibels = gain.read (rate) + globalGain.read (rate),
             .damping = damping.read (rate),
             .inharmonicity = inharmonicity.read (rate),
             .position = position.read (rate),
             .spread = spread.read (rate),
             .predelaySeconds = predelay.read (rate) };
}

Filter::Filter (const ProcessorSettings& processorSettings, Document& document, size_t index)
    : settings (processorSettings),
      readers (document, index),
      activeParameter (document.getParameter<ActiveParameter> (ids::active[index])),
      channelWeights (static_cast<size_t> (settings.numInputs))
{
    // The flag is false already; the call is made to publish an empty value and to switch the
    // readers off.
    setActive (false);

    // The lowest note has the longest period, so the starts of both ranges are added.
    const auto longestPeriod =
        settings.sampleRate / noteToHertz (getRange (readers.pitch).start + getRange (readers.transpose).start);
    const auto longestPredelay = settings.sampleRate * getRange (readers.predelay).end;

    // Numbers the waveguides across the whole bank: with two inputs, the filter at index 3 gets 6
    // and 7.
    for (int channel = 0; channel < settings.numInputs; ++channel)
        waveguides.emplace_back (longestPeriod, longestPredelay,
                                 static_cast<int> (index) * settings.numInputs + channel);
}

bool Filter::update() noexcept
{
    // While no parameter moves, the switch and the values stay as they were: nothing to read, show or work out again.
    if (readers.isSettled())
        return active;

    if (activeParameter.isOn() != active)
        setActive (! active);

    if (active)
    {
        const auto values = readers.read (settings.getControlRate());
        publish (values);

        // Most blocks repeat the last values, and the coefficients take several exponentials.
        if (values != coefficientValues)
        {
            // Empty at first, so the first block that is on works the coefficients out. Switching
            // off leaves both in place, and they serve again if the values are still the same.
            coefficientValues = values;
            coefficients = Coefficients::from (values, settings.sampleRate);
        }
    }

    return active;
}

void Filter::addTasks (std::vector<Waveguide::Task>& tasks, int rank, int numActive, std::span<const Block> inputs,
                       std::span<Block> outputs) noexcept
{
    channelWeights.update (rank, numActive, coefficients.spread);

    // A channel of zero weight gets no task, so its waveguide is left untouched for this block.
    for (size_t channel = 0; channel < std::min (waveguides.size(), outputs.size()); ++channel)
        if (channelWeights[channel] != 0.0f)
            tasks.push_back (
                { &waveguides[channel], &coefficients, channelWeights[channel], &inputs[channel], &outputs[channel] });
}

void Filter::setActive (bool shouldBeActive) noexcept
{
    active = shouldBeActive;

    // Before the readers, whose switching is what makes the display repaint.
    if (! active)
        publish (std::nullopt);

    readers.setActive (active);
}

void Filter::publish (std::optional<DisplayValues> values) noexcept
{
    displayValues.getWriteSlot() = values;
    displayValues.publish();
}
void Filter::clearAudio() noexcept
{
    for (auto& waveguide : waveguides)
        waveguide.forget();
}
} // namespace kiv::comb
