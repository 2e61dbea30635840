#include "editor/status/LoadMeterComponent.h"

namespace kiv::common
{
namespace
{
constexpr int refreshHz = 10, inset = 2;

juce::String toPercent (float load) { return juce::String (static_cast<double> (load) * 100.0, 2) + "%"; }
} // namespace

LoadMeterComponent::LoadMeterComponent (LoadMeterProcessor& statistics)
    : GraphicalListener (this, refreshHz, { &statistics.notifier }), processor (statistics)
{
}

juce::String LoadMeterComponent::getTooltip()
{
    const int underruns = processor.underruns;

    return "*Average load* " + toPercent (processor.averageLoad) + "    *Maximum load* "
           + toPercent (processor.maximumLoad) + "    *Underruns* " + juce::String (underruns)
           + "    |[click to reset the stats]|";
}

void LoadMeterComponent::mouseUp (const juce::MouseEvent&) { processor.resetRequested = true; }

LoadMeterComponent::Bars LoadMeterComponent::measureBars() const
{
    const auto barOf = [inner = getLocalBounds().reduced (inset)] (float load)
    { return inner.withTrimmedTop (static_cast<int> ((1.0f - load) * static_cast<float> (inner.getHeight()))); };

    return { barOf (processor.maximumLoad), barOf (processor.averageLoad), processor.underruns > 0 };
}

void LoadMeterComponent::notifierChanged()
{
    if (measureBars() != painted)
        repaint();
}

void LoadMeterComponent::paint (juce::Graphics& g)
{
    painted = measureBars();
    const auto colour = painted.hasUnderruns ? juce::Colours::red : findColour (juce::TextButton::textColourOffId);
    const auto inner = getLocalBounds().reduced (inset).toFloat();

    g.setColour (findColour (juce::DrawableButton::textColourId));
    g.drawRect (getLocalBounds());

    g.setColour (colour.withAlpha (juce::uint8 { 0x33 }));
    g.fillRect (painted.maximum);

    g.setGradientFill (
        { colour, inner.getTopLeft(), colour.withAlpha (juce::uint8 { 0xb2 }), inner.getBottomRight(), false });
    g.fillRect (painted.average);
}
} // namespace kiv::common
