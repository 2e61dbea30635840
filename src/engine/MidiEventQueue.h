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
    /** The room that one of these events takes in a juce::MidiBuffer. */
    static constexpr int bytesPerEvent = 9;

    /** Appends a block of this length, whose events are those from the start position on. */
    void push (int length, const juce::MidiBuffer& midi, int startPosition = 0) noexcept;

    /** Takes a block of this length and adds its events from the start position on. Those that would make the buffer
        larger than the room it is known to have come with the next block.
    */
    void pop (int length, juce::MidiBuffer& midi, int roomInBytes, int startPosition = 0) noexcept;

private:
    struct Event
    {
        std::int64_t time;
        std::array<std::uint8_t, 3> bytes;
    };

    static constexpr std::uint64_t capacity = 16384;

    std::vector<Event> events = std::vector<Event> (capacity);
    std::uint64_t numPushed = 0, numPopped = 0;
    std::int64_t pushTime = 0, popTime = 0;
};
} // namespace kiv
