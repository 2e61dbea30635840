#pragma once

#include "core/dsp/Buffers.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace kiv::common
{
/** Carries blocks from the audio thread to a file that another thread writes. Made and destroyed on the message thread.

    That thread polls. The framework's threaded writer wakes it for every block instead, which takes a mutex.
*/
struct RecordingQueue final : private juce::TimeSliceClient
{
    RecordingQueue (std::unique_ptr<juce::AudioFormatWriter> fileWriter, juce::TimeSliceThread& writerThread);

    /** Writes what is still queued, and closes the file. */
    ~RecordingQueue() override;

    /** Takes nothing when it is full, or when the channels are not the file's. Audio thread. */
    [[nodiscard]] bool push (std::span<const Block> channels) noexcept;

private:
    int useTimeSlice() override;
    void writeQueued();

    const std::unique_ptr<juce::AudioFormatWriter> writer;
    juce::TimeSliceThread& thread;
    juce::AbstractFifo fifo;
    DynArray<DynArray<Float>> rings;
    DynArray<const Float*> runStarts;
    int samplesSinceFlush = 0;
};
} // namespace kiv::common
