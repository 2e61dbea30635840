/*
 * Creates the meters from the level source's channels, refreshes them together on a notification,
 * and places them in one or two rows. With a sum, meter 0 is the bare bar and the rows begin at
 * index 1, so the constructor and resized must agree on firstIsSum. The meters keep references to
 * the source's channel states.
 */
#include "widgets/displays/VUMetersComponent.h"

namespace kiv
{
namespace
{
constexpr int refreshHz = 60, narrowestInOneRow = 5;
constexpr float sumOpacity = 0.2f;

// Taken from both sides of a meter: a width of 3 leaves 1 pixel, while a width of 2 would leave
// none and so gets no gap.
int getGap (int meterWidth) { return meterWidth > 2 ? 1 : 0; }
} // namespace

VUMetersComponent::VUMetersComponent (LevelMeters& levels, const ChannelInfos& infos,
                                      const juce::NormalisableRange<float>& rangeDb, bool firstChannelIsSum,
                                      bool showGraduation)
    : GraphicalListener (this, refreshHz), source (levels), firstIsSum (firstChannelIsSum)
{
    for (int channel = 0; channel < source.getNumChannels(); ++channel)
    {
        auto& state = source.getState (channel);
        const auto colour = infos.getChannelColour (channel);
        const auto name = infos.getChannelName (channel);

        if (channel == 0 && firstIsSum)
            meters.add (std::make_unique<MinimalVUMeterComponent> (state, colour.withMultipliedAlpha (sumOpacity), name,
                                                                   rangeDb));
        else
            meters.add (std::make_unique<VUMeterComponent> (state, colour, name, rangeDb, showGraduation));

        // Children paint in the order they are added, which puts the sum behind the meters that
        // overlap it.
        addAndMakeVisible (meters.getLast());
        // The flag also passes on events from components nested in the meter, so a press on those
        // resets the peaks too.
        meters.getLast()->addMouseListener (this, true);
        listenTo (state.notifier, false);
    }

    // Shows the present readings without waiting for a notification. The class is named because a
    // constructor cannot reach a derived override.
    VUMetersComponent::notifierChanged();
}

void VUMetersComponent::mouseDown (const juce::MouseEvent&)
{
    for (int channel = 0; channel < source.getNumChannels(); ++channel)
        source.getState (channel).resetMaximum();
}

void VUMetersComponent::notifierChanged()
{
    for (auto* meter : meters)
        meter->refresh();
}

void VUMetersComponent::resized()
{
    const auto first = firstIsSum ? 1 : 0;
    const auto numFull = meters.size() - first;
    auto area = getLocalBounds();

    // Without this, no channels, or a sum alone, would lead to a division by zero below.
    if (numFull <= 0)
        return;

    if (firstIsSum)
    {
        const auto width = layOutRow (area, first, numFull);
        // Columns 30 pixels wide start the sum bar 32 pixels down, and columns 80 pixels wide
        // start it 52 down, as the cap is 50.
        const auto barsTop = std::min (width, VUMeterComponent::largestPeakBox) + 2;
        meters[0]->setBounds (area.withWidth (width * numFull).withTrimmedTop (barsTop).reduced (getGap (width), 1));
    }
    else if (getWidth() / numFull >= narrowestInOneRow)
    {
        layOutRow (area, first, numFull);
    }
    else
    {
        // Rounded up, so five meters give three places above and three below, the last one empty.
        // There is no sum here, so perRow is also the index that begins the second row.
        const auto perRow = (numFull + 1) / 2;
        layOutRow (area.removeFromTop (getHeight() / 2), first, perRow);
        layOutRow (area, perRow, perRow);
    }
}

int VUMetersComponent::layOutRow (juce::Rectangle<int> row, int first, int numPlaces)
{
    // The division drops the remainder: three places in 100 pixels get 33 each, which is why the
    // sum bar spans the returned width times the count.
    const auto width = row.getWidth() / numPlaces;

    for (auto index = first; index < std::min (first + numPlaces, meters.size()); ++index)
        meters[index]->setBounds (row.removeFromLeft (width).reduced (getGap (width), 1));

    return width;
}
} // namespace kiv
