/*
 * Checks the fields of a 32-bit frame header and computes the frame's length from its bit rate,
 * sample rate and padding bit.
 */
#include "units/play/files/Mp3Frame.h"

#include <array>

namespace kiv::play
{
int getMp3FrameSize (uint32_t header) noexcept
{
    static constexpr std::array mpeg1Kbits { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 };
    static constexpr std::array mpeg2Kbits { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 };
    static constexpr std::array mpeg1Rates { 44100, 48000, 32000 };

    const auto version = (header >> 19) & 3; // MPEG 2.5, reserved, 2, 1
    const auto layer = (header >> 17) & 3;
    const auto bitrateIndex = (header >> 12) & 15;
    const auto rateIndex = (header >> 10) & 3;
    constexpr uint32_t layer3 = 1, mpeg1 = 3, mpeg2 = 2;

    // A bit rate of 0 is free format, which the decoder does not read.
    if ((header >> 21) != 0x7ff || version == 1 || layer != layer3 || bitrateIndex == 0 || bitrateIndex == 15
        || rateIndex == 3)
        return 0;

    const auto isMpeg1 = version == mpeg1;
    // MPEG 2 halves the MPEG 1 rates and MPEG 2.5 quarters them: 44100 becomes 22050 or 11025.
    const auto rate = mpeg1Rates[rateIndex] >> (isMpeg1 ? 0 : version == mpeg2 ? 1 : 2);
    const auto kbits = (isMpeg1 ? mpeg1Kbits : mpeg2Kbits)[bitrateIndex];
    const auto padding = static_cast<int> ((header >> 9) & 1);
    // At 128 kbit/s and 44100 Hz, MPEG 1 gives 144000 * 128 / 44100 = 417 bytes, rounded down, or
    // 418 with padding.
    return (isMpeg1 ? 144000 : 72000) * kbits / rate + padding;
}
} // namespace kiv::play
