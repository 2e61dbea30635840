#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <vector>

namespace kiv
{
/** Carries MIDI events from one grid of blocks to another, each at its place in the stream. Audio thread only.

    It takes notes, control changes and pitch wheel moves, and drops whatever is malformed or finds it full.
*/
struct MidiEventQueue
{
    /** Appends a block of this length. Events past its end are dropped. */
    void push (int length, const juce::MidiBuffer& midi) noexcept;

    /** Takes a block of this length. Events that would not fit the room that the buffer is known to have come with the
        next block.
    */
    void pop (int length, juce::MidiBuffer& midi, int roomInBytes) noexcept;

    /** Drops every event, and starts the stream again at 0. */
    void clear() noexcept;

private:
    struct Event
    {
        std::int64_t time;
        std::array<std::uint8_t, 3> bytes;
    };

    static constexpr std::uint64_t capacity = 16384;

    /** The room that an event takes in a juce::MidiBuffer. */
    static constexpr int bytesPerEvent = 9;

    std::vector<Event> events = std::vector<Event> (capacity);
    std::uint64_t numPushed = 0, numPopped = 0;
    std::int64_t pushTime = 0, popTime = 0;
};
} // namespace kiv
