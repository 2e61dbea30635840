/*
 * Carries blocks from push through one ring per channel to a format writer that the time slice
 * thread drives. One fifo holds the positions for all the rings, so the channels stay aligned. The
 * destructor leaves the thread first and drains the rest itself, so that the fifo never has two
 * readers.
 */
#include "engine/RecordingQueue.h"

namespace kiv::common
{
namespace
{
constexpr double queueSeconds = 2.0;
constexpr int pollMs = 10;

/** With its header brought up to date this often, the file survives a power cut. */
constexpr double flushSeconds = 1.0;

/** A whole number of blocks, so that none wraps. */
int getRingLength (double sampleRate)
{
    // At 48000 Hz and 64 samples a block: 96000 / 64 + 1 = 1501 blocks, or 96064 samples. The fifo
    // keeps one sample free, so 1500 blocks fit, the full two seconds.
    return (static_cast<int> (sampleRate * queueSeconds) / blockSize + 1) * blockSize;
}
} // namespace

RecordingQueue::RecordingQueue (std::unique_ptr<juce::AudioFormatWriter> fileWriter,
                                juce::TimeSliceThread& writerThread)
    : writer (std::move (fileWriter)),
      thread (writerThread),
      fifo (getRingLength (writer->getSampleRate())),
      rings (static_cast<size_t> (writer->getNumChannels()),
             DynArray<Float> (static_cast<size_t> (fifo.getTotalSize()))),
      runStarts (rings.size() + 1) // Writers look for a null after the last channel.
{
    thread.addTimeSliceClient (this);
}

RecordingQueue::~RecordingQueue()
{
    thread.removeTimeSliceClient (this);
    writeQueued();
}

bool RecordingQueue::push (std::span<const Block> channels) noexcept
{
    if (channels.size() != rings.size() || fifo.getFreeSpace() < blockSize)
        return false;

    // The scoped handle commits the block when push returns, after the copies, so the reader never
    // sees a block half filled.
    const auto room = fifo.write (blockSize);

    for (size_t channel = 0; channel < rings.size(); ++channel)
        std::ranges::copy (channels[channel], rings[channel].begin() + room.startIndex1);

    return true;
}

int RecordingQueue::useTimeSlice()
{
    writeQueued();

    if (samplesSinceFlush >= writer->getSampleRate() * flushSeconds)
    {
        samplesSinceFlush = 0;
        writer->flush();
    }

    return pollMs;
}

void RecordingQueue::writeQueued()
{
    const auto writeRun = [this] (int start, int length)
    {
        std::ranges::transform (rings, runStarts.begin(), [start] (const auto& ring) { return ring.data() + start; });
        writer->writeFromFloatArrays (runStarts.data(), writer->getNumChannels(), length);
        samplesSinceFlush += length;
    };

    // The space is given back to push only when this handle dies, after both runs are written.
    const auto queued = fifo.read (fifo.getNumReady());
    writeRun (queued.startIndex1, queued.blockSize1);
    writeRun (queued.startIndex2, queued.blockSize2);
}
} // namespace kiv::common
