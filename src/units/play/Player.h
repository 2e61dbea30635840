#pragma once

#include "units/play/Description.h"
#include "units/play/Playhead.h"

namespace kiv::play
{
/** The playheads and the source that they share.

    Whoever gives it a source keeps a reference too, because the audio thread drops the one that it replaces.
*/
struct Player : Nocopy
{
    using Source = play::Source;

    Player (const ProcessorSettings&, Document&);

    /** Overwrites the outputs with the sum of the playheads. Audio thread. */
    void process (std::span<Block> outputs) noexcept;

    /** The source to change to, once what plays has faded out. Null only withdraws the one that waits. Message thread.
     */
    void setPendingSource (std::shared_ptr<Source>);

    /** For the end of a take, when the player is not heard and needs no fade. Audio thread: it returns false instead of
        waiting.
    */
    bool trySetPendingSource (const std::shared_ptr<Source>&) noexcept;

    /** The source that waits, or else the one that plays. Message thread. */
    std::shared_ptr<Source> getLatestSource() const;

    const ProcessorSettings settings;
    std::array<Playhead, numPlayheads> playheads;

private:
    void adoptPendingSource() noexcept;
    float getDeclickSamples() const noexcept;
    void fadeForSwap (std::span<Block> outputs) noexcept;

    juce::SpinLock lock;
    std::shared_ptr<Source> current, pending;

    // Audio thread only.
    bool sourceWaits = false;
    float swapGain = 1.0f;
};
} // namespace kiv::play
