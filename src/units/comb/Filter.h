#pragma once

#include "core/dsp/Channels.h"
#include "core/modulation/ReaderGroup.h"
#include "core/parameters/ActiveParameter.h"
#include "core/realtime/TripleBuffer.h"
#include "units/comb/Waveguide.h"

namespace kiv::comb
{
/** One comb filter of the bank, with a waveguide for each channel. Switched off, it keeps what it holds. */
struct Filter : Nocopy
{
    using DisplayValues = comb::DisplayValues;

    Filter (const ProcessorSettings&, Document&, size_t index);

    /** Follows the switch and reads the parameters. Returns whether the filter is on. Audio thread. */
    bool update() noexcept;

    /** Appends a task for each channel that it sounds on, within the vector's capacity. The rank is its place among the
       filters that are on. Audio thread.
    */
    void addTasks (std::vector<Waveguide::Task>&, int rank, int numActive, std::span<const Block> inputs,
                   std::span<Block> outputs) noexcept;

    /** Forgets the sound that its waveguides hold, on or off. Audio thread. */
    void clearAudio() noexcept;

    /** What the last block ran with; empty while the filter is off. Message thread. */
    std::optional<DisplayValues> getDisplayValues() const noexcept { return displayValues.read(); }

private:
    /** The filter reads the bank-wide parameters itself, so that each filter is modulated on its own. */
    struct Readers : ReaderGroup
    {
        Readers (Document&, size_t index);

        DisplayValues read (float controlRate) noexcept;

        Reader &pitch, &decay, &gain, &decayScale, &transpose, &damping, &inharmonicity, &position, &spread,
            &globalGain, &predelay;
    };

    void setActive (bool) noexcept;
    void publish (std::optional<DisplayValues>) noexcept;

    const ProcessorSettings settings;
    Readers readers;
    const ActiveParameter& activeParameter;
    bool active = false;

    mutable TripleBuffer<std::optional<DisplayValues>> displayValues;
    std::optional<DisplayValues> coefficientValues;
    Coefficients coefficients;
    DynArray<Waveguide> waveguides;
    ChannelWeights channelWeights;
};
} // namespace kiv::comb
