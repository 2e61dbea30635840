/*
 * Gives each pushed event a time counted in samples from the start of the stream and keeps it in a
 * ring; pop turns that time back into an offset in its own block. With pushes of 100 samples, an
 * event at 30 in the third block gets time 230; with pops of 64 it leaves in the fourth block,
 * which starts at 192, at offset 38.
 */
#include "engine/MidiEventQueue.h"

namespace kiv
{
namespace
{
bool isControlMessage (const juce::MidiMessageMetadata& message) noexcept
{
    constexpr auto noteOff = 0x80, noteOn = 0x90, controlChange = 0xb0, pitchWheel = 0xe0;

    if (message.numBytes != 3 || message.data[1] > 127 || message.data[2] > 127)
        return false;

    const auto kind = message.data[0] & 0xf0;
    return kind == noteOff || kind == noteOn || kind == controlChange || kind == pitchWheel;
}
} // namespace

void MidiEventQueue::push (int length, const juce::MidiBuffer& midi) noexcept
{
    for (const auto message : midi)
    {
        const auto offset = std::max (message.samplePosition, 0);

        // Both counters grow without wrapping and only the access wraps, so a difference of 0
        // means empty and 16384 full.
        if (offset >= length || numPushed - numPopped == capacity)
            break;

        if (isControlMessage (message))
            events[numPushed++ % capacity] = { pushTime + offset,
                                               { message.data[0], message.data[1], message.data[2] } };
    }

    pushTime += length;
}

void MidiEventQueue::pop (int length, juce::MidiBuffer& midi, int roomInBytes) noexcept
{
    for (; numPopped < numPushed && midi.data.size() + bytesPerEvent <= roomInBytes; ++numPopped)
    {
        const auto& event = events[numPopped % capacity];
        // An event that is already late, such as one held back for lack of room, goes to the start
        // of this block.
        const auto offset = std::max<std::int64_t> (event.time - popTime, 0);

        if (offset >= length)
            break;

        midi.addEvent (event.bytes.data(), static_cast<int> (event.bytes.size()), static_cast<int> (offset));
    }

    popTime += length;
}

void MidiEventQueue::clear() noexcept
{
    numPushed = numPopped = 0;
    pushTime = popTime = 0;
}
} // namespace kiv
