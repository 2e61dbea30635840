#include "units/play/files/ChannelOrder.h"

namespace kiv::play
{
namespace
{
/** For each count of 3 to 8 channels, the Vorbis channel that each channel of the WAV order is read from; beside it,
    the Vorbis order.
*/
constexpr std::array<int, 3> vorbis3 { 0, 2, 1 };                // L C R
constexpr std::array<int, 4> vorbis4 { 0, 1, 2, 3 };             // FL FR RL RR
constexpr std::array<int, 5> vorbis5 { 0, 2, 1, 3, 4 };          // FL C FR RL RR
constexpr std::array<int, 6> vorbis6 { 0, 2, 1, 5, 3, 4 };       // FL C FR RL RR LFE
constexpr std::array<int, 7> vorbis7 { 0, 2, 1, 6, 5, 3, 4 };    // FL C FR SL SR RC LFE
constexpr std::array<int, 8> vorbis8 { 0, 2, 1, 7, 5, 6, 3, 4 }; // FL C FR SL SR RL RR LFE

std::span<const int> getVorbisOrder (unsigned numChannels)
{
    switch (numChannels)
    {
        case 3:
            return vorbis3;
        case 4:
            return vorbis4;
        case 5:
            return vorbis5;
        case 6:
            return vorbis6;
        case 7:
            return vorbis7;
        case 8:
            return vorbis8;
        default:
            return {};
    }
}
} // namespace

ChannelOrder::ChannelOrder (const juce::AudioFormatReader& reader)
    : readerChannels (reader.getFormatName().startsWith ("Ogg") ? getVorbisOrder (reader.numChannels)
                                                                : std::span<const int>()),
      destinations (readerChannels.size())
{
}

float* const* ChannelOrder::arrange (juce::AudioBuffer<float>& buffer)
{
    if (readerChannels.empty() || static_cast<size_t> (buffer.getNumChannels()) != readerChannels.size())
        return buffer.getArrayOfWritePointers();

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        destinations[static_cast<size_t> (readerChannels[static_cast<size_t> (channel)])] =
            buffer.getWritePointer (channel);

    return destinations.data();
}
} // namespace kiv::play
