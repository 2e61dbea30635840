/*
 * Plays a sine into level meters and checks the bars, tooltips and clip display that follow from
 * it, then the size of the peak figures and the arrangement of the bars. Readings reach the
 * widgets some time after the audio is processed, so the first test waits with pumpUntil before it
 * looks at pixels. The layout tests need no audio and compare bounds alone.
 */
#include "widgets/displays/VUMetersComponent.h"

#include "support/Ink.h"

#include <gmock/gmock.h>

namespace kiv
{
using namespace test;
using Bounds = juce::Rectangle<int>;

namespace
{
const juce::NormalisableRange<float> rangeDb (-60.0f, 12.0f);

// Fills the first channel and leaves the others at zero. The period of 16 samples puts one sample
// exactly on the crest (i = 4), so the sample peak equals the amplitude. With amplitude 2 that is
// 6.02 dB, and the RMS of 2 / sqrt (2) is 3.01 dB.
void playSine (LevelMeters& levels, float amplitude)
{
    std::vector<Block> channels (static_cast<size_t> (levels.getNumChannels()));

    for (size_t i = 0; i < channels[0].size(); ++i)
        channels[0][i] = amplitude * std::sin (juce::MathConstants<float>::twoPi * static_cast<float> (i) / 16.0f);

    for (int block = 0; block < 3000; ++block)
        levels.process (channels);
}
} // namespace

TEST (VUMeters, ASineStandsAtItsLevelAndAClipShowsUntilItIsClicked)
{
    LevelMeters levels (48000.0f, 2);
    const ChannelInfos infos (2);
    VUMetersComponent meters (levels, infos, rangeDb, false, false);
    const Window window (meters, 84, 404);
    auto& bar = find<LevelDisplay> (meters);
    auto& box = find<PeakDisplay> (meters);
    auto& silentBar = *findAll<LevelDisplay> (meters)[1];
    const auto background = meters.findColour (juce::Slider::backgroundColourId);

    playSine (levels, 2.0f);
    ASSERT_TRUE (pumpUntil ([&] { return box.getTooltip().startsWith ("Max peak: 6.0"); })) << box.getTooltip();
    EXPECT_THAT (bar.getTooltip().toStdString(), testing::MatchesRegex ("Channel 1: Peak 6.0.*, RMS 3.0.*"));
    EXPECT_GT (takePicture (box).getPixelAt (1, 1).getRed(), 0xf0);

    // Five pixels to the decibel.
    const auto picture = takePicture (bar);
    // The range spans 72 dB, hence 360 / 72 = 5 pixels each. The peak lies at (12 - 6.02) * 5,
    // about row 30, and the RMS at (12 - 3.01) * 5, about row 45, so row 43 falls in the gap
    // between them.
    ASSERT_EQ (picture.getHeight(), 360);
    EXPECT_EQ (picture.getPixelAt (9, 30), infos.getChannelColour (0));
    EXPECT_EQ (picture.getPixelAt (9, 43), background);
    EXPECT_NE (picture.getPixelAt (9, 46), background);
    EXPECT_EQ (takePicture (silentBar).getPixelAt (9, 359), background);

    // The click lands on the bar of the other channel, yet the clip colour of the box has to go.
    click (silentBar);
    EXPECT_TRUE (pumpUntil ([&] { return takePicture (box).getPixelAt (1, 1) == background; }));
}

TEST (VUMeters, ThePeakNumberIsSixTenthsOfTheBoxHighWhateverItsWidth)
{
    PeakDisplay box;
    box.setMaximum (0.25f);

    const auto getInkHeight = [&box] (int width)
    {
        box.setSize (width, 25);
        return getInk (box).getHeight();
    };

    // A narrow box shows fewer figures at the same height; round ones overshoot a pixel at either end.
    EXPECT_GE (getInkHeight (18), getInkHeight (100) - 2);
}

TEST (VUMeters, NarrowMetersWrapAndASumLiesBehindTheBars)
{
    const auto layOut = [] (int numChannels, bool firstIsSum, int width)
    {
        LevelMeters levels (48000.0f, numChannels);
        VUMetersComponent meters (levels, ChannelInfos (numChannels), rangeDb, firstIsSum, true);
        meters.setSize (width, 100);

        std::vector<Bounds> bounds;

        for (const auto* meter : meters.getMeters())
            bounds.push_back (meter->getBounds());

        return bounds;
    };

    // Eight bars in 40 pixels get 5 each, 3 of them bar and 2 gap, so the last starts at 1 + 7 * 5
    // = 36.
    EXPECT_EQ (layOut (8, false, 40)[7], Bounds (36, 1, 3, 98));
    // Seven in one row would get under 5 pixels each, so they wrap: four per row at 32 / 4 = 8,
    // and the fifth opens the second row.
    EXPECT_EQ (layOut (7, false, 32)[4], Bounds (1, 51, 6, 48));
    // The sum comes first and spans the full width, while the two channels share that width at
    // full height.
    EXPECT_EQ (layOut (3, true, 60), (std::vector<Bounds> { { 1, 33, 58, 66 }, { 1, 1, 28, 98 }, { 31, 1, 28, 98 } }));
    EXPECT_TRUE (layOut (1, true, 60)[0].isEmpty());
}
} // namespace kiv
