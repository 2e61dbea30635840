/*
 * Picks channel colours from a palette and adds them up, by weight, into the colour of a voice.
 * Both overridable lookups count channels from 0, and the blend uses whatever colour an override
 * returns.
 */
#include "core/ChannelInfos.h"

namespace kiv
{
namespace
{
// The first two add up to a pale neutral, so a voice's tint shows how far it leans to one side.
constexpr std::array<juce::uint32, 8> channelPalette { 0xff3fa9f5, 0xffff8a4c, 0xff5fd38d, 0xffe868c8,
                                                       0xfff2d24b, 0xff9a86ff, 0xff3fd8d0, 0xffff6470 };
constexpr float hueShiftPerRound = 0.045f;

juce::uint8 addShare (juce::uint8 sum, juce::uint8 component, int share)
{
    // The share counts in 256ths and the sum stops at 255: 200 plus 255 at share 128 is 200 + 127,
    // which gives 255 instead of wrapping.
    return static_cast<juce::uint8> (std::min (255, sum + ((component * share) >> 8)));
}
} // namespace

juce::Colour ChannelInfos::getChannelColour (int channel) const
{
    // Negative channels count as 0. Channel 9 is in round 1 and takes palette entry 1 with its hue
    // turned by 0.045.
    const auto index = static_cast<std::size_t> (std::max (channel, 0));
    const auto round = index / channelPalette.size();
    const juce::Colour colour (channelPalette[index % channelPalette.size()]);
    return round == 0 ? colour : colour.withRotatedHue (static_cast<float> (round) * hueShiftPerRound);
}

juce::String ChannelInfos::getChannelName (int channel) const { return "Channel " + juce::String (channel + 1); }

juce::Colour ChannelInfos::getMixedColour (float spread, int rank, int numVoices) const
{
    // With 4 channels and 2 voices, rank 1 gives channels 1 and 3 full weight, and channels 0 and
    // 2 the square of the spread.
    const auto getWeight = [&] (int channel)
    { return rank % numChannels == channel % std::max (numVoices, 1) ? 1.0f : spread * spread; };

    auto totalWeight = 0.0f;

    for (int channel = 0; channel < numChannels; ++channel)
        totalWeight += getWeight (channel);

    auto mixed = juce::Colours::black;

    // Black also stands for no channels at all, whose total is 0, and for a spread that is not a
    // number.
    if (! (totalWeight > 0.0f && std::isfinite (totalWeight)))
        return mixed;

    // Dims the sum as more channels join in: two full weights give 2 to the power of -1/6, about
    // 0.89, and so a share of 227 each.
    const auto gain =
        std::pow (totalWeight, static_cast<float> (1 - numChannels) / static_cast<float> (numChannels + 4));

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto share = static_cast<int> (getWeight (channel) * gain * 255.0f) & 0xff;
        const auto colour = getChannelColour (channel);
        mixed = juce::Colour (addShare (mixed.getRed(), colour.getRed(), share),
                              addShare (mixed.getGreen(), colour.getGreen(), share),
                              addShare (mixed.getBlue(), colour.getBlue(), share));
    }

    return mixed;
}
} // namespace kiv
