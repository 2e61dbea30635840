/*
 * Builds the panes and nests them in three separators: the main one stacks the spectrum's
 * separator above the scope's, and each of those divides two panes. A resize therefore only sets
 * the bounds of the outermost one. The separators' positions are tied to document properties, so
 * they outlast the editor.
 */
#include "units/viz/Editor.h"

#include "widgets/layout/ResponsiveDesign.h"

namespace kiv::viz
{
namespace
{
constexpr int metersInset = 10;
constexpr int widestMetersPane = 310;
constexpr int lowestHeightWithControls = 251;

// Writes the separator's default into a property that has no text yet, and only then links the
// two. In the reverse order the separator would take on the blank property and lose its default.
void storePosition (StretchableSeparator& separator, Document& document, const juce::Identifier& id)
{
    if (document.getProperty (id).toString().isEmpty())
        document.setProperty (id, separator.value.getValue());

    separator.value.referTo (document.getDividerPropertyAsValue (id));
}
} // namespace

// Initialisation follows the order of declaration, which matters here: the panes take
// channelsWithSum, the separators take the panes, and getDefaultWidth needs finished controls. The
// correlation meter gets the infos without the sum, as it has one marker per input. The spectrum
// separator's position is a width, whereas the others run from 0 to 1.
Editor::Editor (Processor& processor, const ChannelInfos& channelInfos)
    : channelsWithSum (channelInfos),
      oscilloscope (processor.scopes, processor.scopeTrigger, processor.document, channelsWithSum),
      spectrum (processor.document, processor.spectrumAnalyzer, channelsWithSum),
      correlationMeter (processor.correlationMeter, processor.document, channelInfos),
      controlsAndMeters (processor, channelInfos, channelsWithSum),
      scopeSeparator ({ .minimum = 0.0f, .maximum = 1.0f, .defaultPosition = 0.4f }, correlationMeter, oscilloscope),
      spectrumSeparator (
          { .minimum = 0.0f, .maximum = widestMetersPane, .defaultPosition = controlsAndMeters.getDefaultWidth() },
          controlsAndMeters, spectrum),
      mainSeparator ({ .orientation = StretchableSeparator::Orientation::stacked,
                       .minimum = 0.0f,
                       .maximum = 1.0f,
                       .defaultPosition = 0.54f },
                     spectrumSeparator, scopeSeparator)
{
    addAndMakeVisible (mainSeparator);
    setWantsKeyboardFocus (true);
    addKeyListener (&controlsAndMeters.globalControls);

    storePosition (mainSeparator, processor.document, ids::mainSeparatorPosition);
    storePosition (spectrumSeparator, processor.document, ids::spectrumSeparatorPosition);
    storePosition (scopeSeparator, processor.document, ids::scopeSeparatorPosition);
}

// The controls are a member and go before the Component base, which would otherwise be left with a
// pointer to them.
Editor::~Editor() { removeKeyListener (&controlsAndMeters.globalControls); }

void Editor::resized() { mainSeparator.setBounds (getLocalBounds()); }

Editor::ControlsAndMeters::ControlsAndMeters (Processor& processor, const ChannelInfos& unitChannels,
                                              const ChannelInfos& withSum)
    : numMeters (withSum.getNumChannels()),
      meters (processor.levelMeters, withSum, { -120.0f, 12.0f, 0.0f, 1.5f }, true, true),
      globalControls (processor, unitChannels)
{
    for (auto* meter : meters.getChildren())
        meter->setColour (juce::Slider::backgroundColourId, juce::Colours::transparentBlack);

    addAndMakeVisible (meters);
    addAndMakeVisible (globalControls);
}

// The total grows with the square root of the count, so meters get narrower as they become more. A
// stereo unit has 3 with the sum: 35 * 1.73 / 3 is cut to 20 each, which makes 70 with the inset.
// From 14 meters on, the limit of 128 applies.
int Editor::ControlsAndMeters::getDefaultWidth() const
{
    constexpr auto widthOfOneMeter = 35.0f, widestTogether = 128.0f;

    const auto count = static_cast<float> (numMeters);
    return numMeters * static_cast<int> (std::min (widestTogether, widthOfOneMeter * std::sqrt (count)) / count)
           + metersInset;
}

void Editor::ControlsAndMeters::resized()
{
    auto area = getLocalBounds().withTrimmedLeft (metersInset);
    // Drops the remainder so that every meter gets the same whole width. numMeters includes the
    // sum, so it is at least 1.
    area.removeFromRight (area.getWidth() % numMeters);

    const auto hasRoom = ResponsiveDesign::getContainerHeight (*this) >= lowestHeightWithControls;
    // Without room the controls get no height, and the meters take the whole area.
    globalControls.setBounds (area.removeFromTop (hasRoom ? globalControls.getPreferredHeight (area.getWidth()) : 0));
    meters.setBounds (area);
}
} // namespace kiv::viz
